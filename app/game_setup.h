#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/module.h"

namespace eng {
class Renderer;
}

namespace ruzar {

// Creates the game's engine modules and adds them to `engine` in the order they are to run:
// physics, the render world, the interface, audio and the advertising controller. With a
// renderer the interface draws and hands it its triangles; without one (headless) it still lays
// out and routes the pointer. The engine does not own its modules: the caller keeps the returned
// ones for longer than the engine and adds the renderer after them.
std::vector<std::unique_ptr<eng::Module>> addGameModules(eng::Engine& engine,
                                                         eng::AudioOutput audio,
                                                         eng::Renderer* renderer = nullptr);

// Registers the game scene (0) and the map scene (1), kSceneCount in all.
void registerGameScenes(eng::Engine& engine);

// A run's exit status: `status`, or 1 when the profile could not be saved (the failure was
// reported when it happened).
int withProfileStatus(int status);

}  // namespace ruzar
