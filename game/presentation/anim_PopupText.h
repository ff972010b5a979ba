#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

// Pop up, hold, shrink away: each time its object is enabled it grows from nothing to full
// size, holds (longer with bl_bonus), shrinks to nothing and deactivates its own object.
// Activating the object while it shows does not restart it, so new words only replace the old.
class anim_PopupText final : public eng::Behaviour<anim_PopupText> {
  public:
    bool bl_bonus = false;  // the longer hold

    void onEnable() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("bl_bonus", bl_bonus);
        v.visit("delta", delta);
        v.visit("bl_stay", bl_stay);
        v.visit("bl_down", bl_down);
        v.visit("bl_up", bl_up);
    }

  private:
    float delta = 0;  // seconds held so far
    bool bl_stay = false;
    bool bl_down = false;
    bool bl_up = false;
};

}  // namespace ruzar
