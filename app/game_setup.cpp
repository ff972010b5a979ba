/*
 * Assembles the game on an engine: creates the modules, registers them under the types they are
 * looked up by, and ties scene numbers to their builders. The modules live on the heap, so
 * references to them stay good when the returned vector moves, but not once it is destroyed. A
 * null renderer leaves physics and the interface without drawing.
 */
#include "app/game_setup.h"

#include "content/effects/particle_presets.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/map_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/render_world.h"
#include "engine/ui/interface.h"
#include "game/ground/physics_layers.h"
#include "game/profile/scr_Perm.h"
#include "game/run/offline_ads.h"

namespace ruzar {

namespace {

// Adds `module` to the engine as `As` and hands it to the owners.
template <class As, class M>
M& add(eng::Engine& engine, std::vector<std::unique_ptr<eng::Module>>& owners,
       std::unique_ptr<M> module) {
    // Taken before the move below, which leaves `module` null; the object itself stays where it
    // is, so the reference remains good.
    M& added = *module;
    engine.addModule<As>(added);
    owners.push_back(std::move(module));
    return added;
}

}  // namespace

std::vector<std::unique_ptr<eng::Module>> addGameModules(eng::Engine& engine,
                                                         eng::AudioOutput audio,
                                                         eng::Renderer* renderer) {
    std::vector<std::unique_ptr<eng::Module>> modules;
    auto& physics = add<eng::PhysicsWorld>(engine, modules, std::make_unique<eng::PhysicsWorld>());
    applyPhysicsLayers(physics.layers());
    physics.setDrawing(renderer != nullptr);
    auto& world = add<eng::RenderWorld>(engine, modules, std::make_unique<eng::RenderWorld>());
    world.particlePresets = particlePresets();
    auto& interface = add<eng::Interface>(engine, modules, std::make_unique<eng::Interface>());
    if (renderer) {
        interface.setDrawing(true);
        renderer->setUiDrawList(&interface.drawList());
    }
    add<eng::Audio>(engine, modules, std::make_unique<eng::Audio>(audio));
    add<AdService>(engine, modules, std::make_unique<OfflineAds>());
    return modules;
}

void registerGameScenes(eng::Engine& engine) {
    engine.registerScene(0, buildGameScene);
    engine.registerScene(1, buildMapScene);
}

// A failed save only replaces success: 0 becomes 1, while a status of 2 stays 2.
int withProfileStatus(int status) {
    return status == 0 && scr_Perm::bl_saveFailed ? 1 : status;
}

}  // namespace ruzar
