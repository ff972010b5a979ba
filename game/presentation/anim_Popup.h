#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

// Pop-in with overshoot: each time its object is enabled it grows from nothing to 1.2 and
// settles back at 1 (result panel items).
class anim_Popup final : public eng::Behaviour<anim_Popup> {
  public:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr", tr);
        v.visit("up", up);
        v.visit("down", down);
    }

  private:
    eng::Ref<eng::Transform> tr;
    bool up = false;    // growing to the overshoot
    bool down = false;  // settling back to 1
};

}  // namespace ruzar
