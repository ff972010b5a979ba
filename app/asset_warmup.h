#pragma once

#include <thread>
#include <vector>

namespace ruzar {

// Makes the game's procedural assets (meshes, textures, sprites, sounds) on threads of their own
// while the window and its GL context come up, so that building the first scene finds them made
// (or waits only for what is still being made). Joins the threads when it goes.
class AssetWarmup {
  public:
    AssetWarmup();
    AssetWarmup(const AssetWarmup&) = delete;
    ~AssetWarmup();

  private:
    std::vector<std::thread> threads_;
};

}  // namespace ruzar
