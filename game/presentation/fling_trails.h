#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/trail.h"
#include "game/presentation/machine_moments.h"

namespace ruzar {

// The flung heap drawn as it flies: when the machine halts at a stop line, the balls within
// `fl_reach` (times the machine's size) of its intake leave a trail, each its own (switched off)
// Trail, until `fl_seconds` have passed.
class FlingTrails final : public eng::Behaviour<FlingTrails> {
  public:
    float fl_reach = 7;  // at the machine's scale 1
    float fl_ahead = 3;  // the intake's centre ahead of the origin, at scale 1
    float fl_seconds = 0.6f;

    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("fl_reach", fl_reach);
        v.visit("fl_ahead", fl_ahead);
        v.visit("fl_seconds", fl_seconds);
        v.visit("fl_time", fl_time);
        v.visit("trails", trails);
    }

  private:
    void light();

    MachineMoments moments_;
    std::vector<eng::Ref<eng::Trail>> trails;
    float fl_time = 0;
};

}  // namespace ruzar
