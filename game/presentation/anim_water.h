#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

// A water piece's slow bob and swell: back and forth between where it was placed and a little
// higher, wider and deeper. The swell is the slower of the two and sets the pace.
class anim_water final : public eng::Behaviour<anim_water> {
  public:
    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr", tr);
        v.visit("v3_posDef", v3_posDef);
        v.visit("v3_pos", v3_pos);
        v.visit("v3_scaleDef", v3_scaleDef);
        v.visit("v3_scale", v3_scale);
        v.visit("up", up);
    }

  private:
    eng::Ref<eng::Transform> tr;
    eng::Vec3 v3_posDef{0, 0, 0};  // world position as placed
    eng::Vec3 v3_pos{0, 0, 0};     // the raised position
    eng::Vec3 v3_scaleDef{1, 1, 1};
    eng::Vec3 v3_scale{1, 1, 1};  // the swollen scale
    bool up = true;               // on the way to the raised position and swollen scale
};

}  // namespace ruzar
