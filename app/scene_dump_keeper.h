#pragma once

#include <string>

#include "engine/core/module.h"

namespace ruzar {

// Keeps the JSON of the scene the engine unloads, so that a run whose last frame asked for a
// scene load (which unloads the scene at that frame's end) can still dump the scene it had.
class SceneDumpKeeper final : public eng::Module {
  public:
    void sceneUnloading(eng::Engine& engine, eng::Scene& scene) override;
    // The loaded scene's JSON, else the last unloaded one's; empty when no scene was ever loaded.
    std::string lastSceneJson(const eng::Engine& engine) const;

  private:
    std::string unloaded_;
};

}  // namespace ruzar
