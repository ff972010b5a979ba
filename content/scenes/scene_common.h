#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/run/scr_Music.h"
#include "game/run/scr_PlaySounds.h"
#include "game/run/scr_Sounds.h"

namespace ruzar {

// What every scene has: the main camera, the interface's event system, the fade overlay, the
// platform's notice.
// The main camera at its local place under `parent` (a root without one). On a tall screen it
// stands further out from its parent's origin (scr_Camera), which it should look at.
eng::Camera& addMainCamera(eng::Scene& scene, eng::Vec3 position, eng::Vec3 eulerDegrees,
                           eng::Transform* parent = nullptr);
void addEventSystem(eng::Scene& scene);
void addFadeOverlay(eng::Scene& scene);
// The platform's notice ("Link copied"), low on the screen over the scene's interface.
void addPlatformNotice(eng::Scene& scene);

// The sound holder, with every clip of the game.
scr_Sounds& addSoundHolder(eng::Scene& scene);
// The music chooser; `menuOnly` for a scene that never plays a run.
scr_Music& addMusic(eng::Scene& scene, bool menuOnly);
// The sounds of play: the machine's hum, the balls' knocks and the play components' one-shots.
scr_PlaySounds& addPlaySounds(eng::Scene& scene);

// A screen-space canvas scaled from the reference screen, matching the width of tall screens and
// the height of wider ones (scr_Canvas).
eng::Transform& addCanvas(eng::Scene& scene, std::string name, int sortingOrder);

}  // namespace ruzar
