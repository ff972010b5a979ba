#pragma once

#include "engine/core/module.h"

namespace ruzar {

// The advertising controller: one per engine. The run flow asks it for an interstitial and goes
// on at once; whether one is ready and shown is the service's own business.
class AdService : public eng::Module {
  public:
    virtual void ShowInterstitial() = 0;
};

// Asks the engine's advertising controller for an interstitial; without one, nothing happens.
void requestInterstitial();

}  // namespace ruzar
