#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

// Shine rays behind the win panel, turning about their own forward axis at 12 degrees per
// second; bl_left turns them the other way.
class anim_winshine final : public eng::Behaviour<anim_winshine> {
  public:
    bool bl_left = false;

    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("bl_left", bl_left);
        v.visit("tr", tr);
    }

  private:
    eng::Ref<eng::Transform> tr;
};

}  // namespace ruzar
