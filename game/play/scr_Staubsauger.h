#pragma once

#include "engine/core/game_object.h"
#include "engine/core/maths.h"

namespace ruzar {

// The pull zone in front of the machine: every ball inside its trigger volume is drawn straight
// towards the zone's centre in the ground plane at a fixed speed. The player controller moves,
// scales and switches the zone; the zone only pulls.
class scr_Staubsauger final : public eng::Behaviour<scr_Staubsauger> {
  public:
    static constexpr float kPullSpeed = 15.0f;

    eng::Ref<eng::Transform> tr;
    eng::Vec3 v3_dir{0, 0, 0};

    void onStart() override;
    void onTriggerEnter(eng::Component& other) override;
    void onTriggerStay(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("tr", tr);
        v.visit("v3_dir", v3_dir);
    }

  private:
    void pull(eng::Component& other);
};

}  // namespace ruzar
