#pragma once

#include "engine/core/scene.h"

namespace ruzar {

// Scene 0, the game: the run controller, the profile, the sound holder, and the interface of
// the title screen, the run and its result.
void buildGameScene(eng::Scene& scene);

}  // namespace ruzar
