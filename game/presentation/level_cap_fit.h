#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace ruzar {

// Rounds off the level bar's last cap once the bar has labelled it: a number gets a disc as
// tall as the cap, in `numberFontSize`, kept as far beyond the cells as the wide cap was; a
// longer label ("NEW BEACH") keeps the wide cap with round ends. Added after the bar on its
// object, so it starts after the bar has laid itself out.
class LevelCapFit final : public eng::Behaviour<LevelCapFit> {
  public:
    eng::Ref<eng::Image> img_cap;
    int numberFontSize = 40;

    void onStart() override;
    void fields(eng::FieldVisitor& v) override {
        v.visit("img_cap", img_cap);
        v.visit("numberFontSize", numberFontSize);
    }
};

}  // namespace ruzar
