#include "app/asset_warmup.h"

#include "content/meshes/meshes.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/play_sounds.h"
#include "content/sprites/game_sprites.h"
#include "content/textures/textures.h"

namespace ruzar {

// Each family is made once, on first use, behind a thread-safe static, and so is each stand-in
// mesh's geometry, each texture's pixels and each clip's samples: whoever asks first makes them,
// later askers wait for them.
AssetWarmup::AssetWarmup(Run run) {
#ifndef __EMSCRIPTEN__  // a browser page has no threads: there the first draw or play makes them
    threads_.emplace_back([run] {
        const GameMeshes& meshes = gameMeshes();
        if (run == Run::Window)
            for (const eng::Mesh* mesh : meshes.all()) mesh->drawn();
    });
    if (run == Run::Headless) return;
    threads_.emplace_back([] {
        for (const auto& texture : gameTextures().all()) texture->pixels();
    });
    threads_.emplace_back([] { gameSprites().sheet->pixels(); });
    threads_.emplace_back([] {
        for (const auto& clip : gameSounds().all()) clip->samples();
        for (const auto& clip : playSounds().all()) clip->samples();
    });
#else
    (void)run;
#endif
}

AssetWarmup::~AssetWarmup() {
    for (std::thread& thread : threads_) thread.join();
}

}  // namespace ruzar
