#pragma once

#include <thread>
#include <vector>

namespace ruzar {

// Makes the game's mesh registry, and builds, paints and synthesises what a window draws and plays
// (the meshes made on first use, textures, sprites, sounds) on threads of their own while the
// window and its GL context come up, so that the first scene and its first frame find them made
// (or wait only for what is still being made). Headless runs make only the registry: they build,
// paint and synthesise nothing for drawing or playing. Joins the threads when it goes.
class AssetWarmup {
  public:
    enum class Run { Headless, Window };

    explicit AssetWarmup(Run run);
    AssetWarmup(const AssetWarmup&) = delete;
    ~AssetWarmup();

  private:
    std::vector<std::thread> threads_;
};

}  // namespace ruzar
