#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

// The tap prompt's endless gentle pulse between scale 1 and 1.05.
class anim_taptostart final : public eng::Behaviour<anim_taptostart> {
  public:
    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr", tr);
        v.visit("up", up);
    }

  private:
    eng::Ref<eng::Transform> tr;
    bool up = false;  // growing
};

}  // namespace ruzar
