/*
 * Turns a scene into JSON text, both when the engine unloads it and on request.
 */
#include "app/scene_dump_keeper.h"

#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scene_dump.h"

namespace ruzar {

namespace {

std::string sceneJson(const eng::Scene& scene) {
    std::ostringstream out;
    eng::dumpSceneJson(scene, out);
    return out.str();
}

}  // namespace

// Text is kept, not a pointer, because the scene is going away; each unload replaces the text
// before it.
void SceneDumpKeeper::sceneUnloading(eng::Engine&, eng::Scene& scene) {
    unloaded_ = sceneJson(scene);
}

std::string SceneDumpKeeper::lastSceneJson(const eng::Engine& engine) const {
    return engine.scene() ? sceneJson(*engine.scene()) : unloaded_;
}

}  // namespace ruzar
