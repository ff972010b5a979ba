#pragma once

#include "engine/core/engine.h"

namespace ruzar {

// `--scene`: called after every frame. The first frame always plays the game scene, which reads
// the profile; another scene then replaces it before the second frame, as if its button had
// been pressed at once.
inline void openStartScene(eng::Engine& engine, int scene) {
    if (scene != 0 && engine.sceneLoadCount() == 1 && engine.scene()) engine.loadScene(scene);
}

}  // namespace ruzar
