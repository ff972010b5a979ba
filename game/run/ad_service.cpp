#include "game/run/ad_service.h"

#include "engine/core/engine.h"

namespace ruzar {

void requestInterstitial() {
    if (AdService* ads = eng::Engine::current().findModule<AdService>()) ads->ShowInterstitial();
}

}  // namespace ruzar
