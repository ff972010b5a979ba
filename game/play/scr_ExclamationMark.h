#pragma once

#include "engine/core/game_object.h"
#include "engine/core/maths.h"

namespace ruzar {

// A warning mark over a hazard: the first time the machine comes near, the image pops up,
// holds for a moment and shrinks away, never to show again.
class scr_ExclamationMark final : public eng::Behaviour<scr_ExclamationMark> {
  public:
    static constexpr float kGrowRate = 2.0f;    // scale units per second
    static constexpr float kShrinkRate = 6.0f;  // scale units per second
    static constexpr float kHoldSeconds = 0.75f;

    eng::Ref<eng::Transform> tr_image;
    eng::Vec3 v3_image{0, 0, 0};  // the image's full scale
    float delta = 0;
    bool bl_stay = false;
    bool bl_down = false;
    bool bl_up = false;
    bool first = false;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(eng::Component& other) override;
    void onTriggerStay(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override;

  private:
    void show(eng::Component& other);
};

}  // namespace ruzar
