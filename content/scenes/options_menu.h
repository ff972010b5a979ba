#pragma once

#include "engine/core/action.h"
#include "engine/core/scene.h"
#include "game/run/scr_Game.h"

namespace ruzar {

// The title screen's options button (top left) and the menu it opens: vibration, share, rate,
// privacy policy and quit. Built after the rest of `canvas`, so the menu covers it. Its buttons
// play `click` as they run.
void addOptionsMenu(eng::Scene& scene, eng::Transform& canvas, scr_Game& game,
                    const eng::Action& click);

}  // namespace ruzar
