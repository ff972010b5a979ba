/*
 * Looks the advertising module up at each request, so none has to be registered.
 */
#include "game/run/ad_service.h"

#include "engine/core/engine.h"

namespace ruzar {

void requestInterstitial(eng::Engine& engine) {
    if (AdService* ads = engine.module<AdService>()) ads->ShowInterstitial();
}

}  // namespace ruzar
