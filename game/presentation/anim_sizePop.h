#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/particle_effect.h"
#include "game/presentation/machine_moments.h"

namespace ruzar {

// The machine's growth made felt: as it begins, the parts that show the machine (its models, not
// the object that holds its volumes) stretch up and squash down a few times about the machine's
// origin, keeping their volume, while `ps_burst` plays.
class anim_sizePop final : public eng::Behaviour<anim_sizePop> {
  public:
    std::vector<eng::Ref<eng::Transform>> tr_parts;
    eng::Ref<eng::ParticleEffect> ps_burst;

    void onFrame() override;

    // The stretch along y at `t` seconds into the pop (1 at rest).
    static float stretchAt(float t);

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr_parts", tr_parts);
        v.visit("ps_burst", ps_burst);
        v.visit("fl_time", fl_time);
    }

  private:
    struct Rest {
        eng::Vec3 position, scale;
    };
    void apply(float stretch);

    MachineMoments moments_;
    std::vector<Rest> rest_;
    float fl_time = -1;  // seconds into the pop; < 0: at rest
};

}  // namespace ruzar
