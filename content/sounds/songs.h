#pragma once

#include <array>
#include <memory>

#include "engine/audio/music.h"

namespace ruzar {

constexpr int kSongBeaches = 6;

// The game's two loops, each over a minute before it repeats, composed by our own sequencer when
// first heard: a calm one under the title, the menus and the map, and a cheerful one under a run,
// in its own key and lead colour on each beach.
struct GameMusic {
    std::shared_ptr<const eng::Music> menu;
    std::array<std::shared_ptr<const eng::Music>, kSongBeaches> run;
};

const GameMusic& gameMusic();

}  // namespace ruzar
