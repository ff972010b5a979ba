#pragma once

#include <string>

#include "engine/core/scene.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

// What every scene has: the main camera, the interface's event system, the fade overlay, the
// platform's notice.
void addMainCamera(eng::Scene& scene, eng::Vec3 position, eng::Vec3 eulerDegrees);
void addEventSystem(eng::Scene& scene);
void addFadeOverlay(eng::Scene& scene);
// The platform's notice ("Link copied"), low on the screen over the scene's interface.
void addPlatformNotice(eng::Scene& scene);

// The sound holder, with every clip of the game.
scr_Sounds& addSoundHolder(eng::Scene& scene);

// A screen-space canvas scaled from the reference screen.
eng::Transform& addCanvas(eng::Scene& scene, std::string name, int sortingOrder);

}  // namespace ruzar
