#include "app/asset_warmup.h"

#include "content/meshes/meshes.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/game_sprites.h"
#include "content/textures/textures.h"

namespace ruzar {

// Each family is made once, on first use, behind a thread-safe static: whoever asks first
// makes it, later askers wait for it.
AssetWarmup::AssetWarmup() {
#ifndef __EMSCRIPTEN__  // a browser page has no threads: there the first scene makes them
    threads_.emplace_back([] { gameMeshes(); });
    threads_.emplace_back([] { gameTextures(); });
    threads_.emplace_back([] { gameSprites(); });
    threads_.emplace_back([] { gameSounds(); });
#endif
}

AssetWarmup::~AssetWarmup() {
    for (std::thread& thread : threads_) thread.join();
}

}  // namespace ruzar
