#pragma once

#include "engine/core/game_object.h"

namespace ruzar {

class scr_Player;

// The first level's lesson in steering: once the run is under way, a hand swings left and right
// under the machine until the player first steers, then the hint is gone for good. It stands
// aside while a praise text shows. On every other level it never shows.
class SteerHint final : public eng::Behaviour<SteerHint> {
  public:
    static constexpr float kSteered = 0.5f;  // world units the machine's target has moved

    eng::Ref<scr_Player> player;
    eng::Ref<eng::GameObject> obj_hint;  // the hand and its caption, shown while teaching
    eng::Ref<eng::Transform> tr_hand;    // swings about its start
    float swing = 170;                   // canvas units either way
    float period = 1.6f;                 // seconds for one swing out and back

    void onStart() override;
    void onFrame() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    eng::Vec3 handAt_{0, 0, 0};
    float clock_ = 0;
};

}  // namespace ruzar
