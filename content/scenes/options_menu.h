#pragma once

#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "game/run/scr_Game.h"

namespace ruzar {

// The title screen's options button (top left) and the menu it opens: vibration, share, rate,
// privacy policy and quit, on a canvas of its own that hides the game's `canvas` while it is
// open. Its buttons play `click` as they run.
void addOptionsMenu(eng::Scene& scene, eng::Transform& canvas, scr_Game& game,
                    const eng::Action& click);

}  // namespace ruzar
