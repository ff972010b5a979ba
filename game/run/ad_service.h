#pragma once

#include "engine/core/module.h"

namespace eng {
class Engine;
}

namespace ruzar {

// The advertising controller: one per engine, added as this interface
// (engine.addModule<AdService>(ads)). The run flow asks it for an interstitial and goes
// on at once; whether one is ready and shown is the service's own business.
class AdService : public eng::Module {
  public:
    virtual void ShowInterstitial() = 0;
};

// Asks the engine's advertising controller for an interstitial; without one, nothing happens.
void requestInterstitial(eng::Engine& engine);

}  // namespace ruzar
