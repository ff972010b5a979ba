/*
 * Answers each interstitial request by raising a counter and logging its new value, starting with
 * #1.
 */
#include "game/run/offline_ads.h"

#include <string>

#include "engine/core/log.h"

namespace ruzar {

void OfflineAds::ShowInterstitial() {
    ++interstitialRequests_;
    eng::log::info("interstitial requested (#" + std::to_string(interstitialRequests_) +
                   "); no ad network, nothing shown");
}

}  // namespace ruzar
