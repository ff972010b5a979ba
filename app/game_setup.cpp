#include "app/game_setup.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/map_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gl/renderer.h"
#include "engine/ui/interface.h"
#include "game/physics_layers.h"
#include "game/profile/scr_Perm.h"
#include "game/run/offline_ads.h"

namespace ruzar {

std::vector<std::unique_ptr<eng::Module>> makeGameModules(eng::AudioOutput audio,
                                                          eng::Renderer* renderer) {
    std::vector<std::unique_ptr<eng::Module>> modules;
    auto physics = std::make_unique<eng::PhysicsWorld>();
    applyPhysicsLayers(physics->layers());
    physics->setDrawing(renderer != nullptr);
    modules.push_back(std::move(physics));
    auto interface = std::make_unique<eng::Interface>();
    if (renderer) {
        interface->setDrawing(true);
        renderer->setUiDrawList(&interface->drawList());
    }
    modules.push_back(std::move(interface));
    modules.push_back(std::make_unique<eng::Audio>(audio));
    modules.push_back(std::make_unique<OfflineAds>());
    return modules;
}

void registerGameScenes(eng::Engine& engine) {
    engine.registerScene(0, buildGameScene);
    engine.registerScene(1, buildMapScene);
}

int withProfileStatus(int status) {
    return status == 0 && scr_Perm::bl_saveFailed ? 1 : status;
}

}  // namespace ruzar
