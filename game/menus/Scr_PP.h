#pragma once

#include "engine/core/component.h"

namespace ruzar {

// The privacy-consent panel: records the consent that a run needs before it can start, and
// opens the privacy-policy page.
class Scr_PP final : public eng::Behaviour<Scr_PP> {
  public:
    // Consent is recorded as the panel starts, so it closes itself before its first frame.
    void onStart() override { Accept(); }

    void Accept();
    void PrivacyPolicy();
};

}  // namespace ruzar
