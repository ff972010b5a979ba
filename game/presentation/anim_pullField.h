#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace ruzar {

// The pull zone seen drawing balls in: rings that start at the zone's edge and close in on its
// centre one after another, brightening and then fading as they shrink. Each ring has its own
// material, whose alpha it sets.
class anim_pullField final : public eng::Behaviour<anim_pullField> {
  public:
    static constexpr int kRings = 3;

    std::vector<eng::Ref<eng::Transform>> tr_rings;
    std::vector<std::shared_ptr<eng::Material>> mat_rings;
    float fl_radius = 1;     // the rings' scale at the zone's edge
    float fl_period = 0.9f;  // seconds a ring takes from the edge to the centre
    float fl_alpha = 0.75f;  // a ring at its brightest

    void onFrame() override;

    // A ring's scale (a share of fl_radius) and alpha (a share of fl_alpha) at `phase` 0 .. 1 of
    // its way in.
    static float sizeAt(float phase);
    static float alphaAt(float phase);

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr_rings", tr_rings);
        v.visit("fl_radius", fl_radius);
        v.visit("fl_period", fl_period);
        v.visit("fl_alpha", fl_alpha);
        v.visit("fl_time", fl_time);
    }

  private:
    float fl_time = 0;
};

}  // namespace ruzar
