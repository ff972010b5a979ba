#pragma once

#include "game/run/ad_service.h"

namespace ruzar {

// The advertising controller of this build: there is no ad network, so nothing is ever shown;
// each request is counted and logged.
class OfflineAds final : public AdService {
  public:
    void ShowInterstitial() override;
    int interstitialRequests() const { return interstitialRequests_; }

  private:
    int interstitialRequests_ = 0;
};

}  // namespace ruzar
