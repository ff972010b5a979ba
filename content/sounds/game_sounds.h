#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ruzar {

// The game's sound effects, synthesized by our code on first play (see eng::AudioClip) and shared
// for the rest of the run; the sound holder copies them into its clip statics. Each is short and
// peaks well below full scale, so several can overlap without clipping.
struct GameSounds {
    std::shared_ptr<eng::AudioClip> ac_but;        // soft click: an interface button
    std::shared_ptr<eng::AudioClip> ac_win;        // happy jingle: a run won
    std::shared_ptr<eng::AudioClip> ac_nextStage;  // rising arpeggio: a bridge opens
    std::shared_ptr<eng::AudioClip> ac_coin;       // bright tick: one gem counted
    std::shared_ptr<eng::AudioClip> ac_unlock;     // small fanfare: something bought
    std::shared_ptr<eng::AudioClip> ac_perfect;    // sparkling chord: a perfect cup
    std::shared_ptr<eng::AudioClip> ac_sizeUp;     // upward whoosh: the machine grows
    std::shared_ptr<eng::AudioClip> ac_denied;     // low falling double buzz: not enough gems

    // Every clip above, for whoever synthesises them ahead.
    std::vector<std::shared_ptr<eng::AudioClip>> all() const {
        return {ac_but, ac_win, ac_nextStage, ac_coin, ac_unlock, ac_perfect, ac_sizeUp, ac_denied};
    }
};

const GameSounds& gameSounds();

}  // namespace ruzar
