#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/field_visitor.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// What walls and barrels share: the fields of their side-to-side slide, in this order, and the
// slide itself. Each frame the position covers the fraction `speed`·dt of what remains towards
// the end it heads for, so it eases out, and turns kTurnMargin before reaching it. `radius` and
// `stärke` are the barrel's; a wall carries them unused.
template <class Derived>
class SlidingHazard : public eng::Behaviour<Derived> {
  public:
    static constexpr float kTurnMargin = 0.25f;

    eng::Ref<eng::Transform> tr;
    eng::Vec3 v30{0, 0, 0};  // the +x end of the slide
    eng::Vec3 v31{0, 0, 0};  // the -x end
    bool bl_hin = false;     // heading for v30
    float radius = 30;       // blast radius
    float speed = 2.5f;
    float moveDist = 5;
    float stärke = 1;                  // blast strength, in thousandths
    eng::Ref<eng::ParticleEffect> ps;  // a wall's puff where a ball vanished; a barrel's blast

  protected:
    // The ends of a slide of `moveDist` centred on `start`.
    void setEnds(eng::Vec3 start) {
        v30 = {start.x + moveDist * 0.5f, start.y, start.z};
        v31 = {start.x - moveDist * 0.5f, start.y, start.z};
    }

    // One frame's move from `position`; turns at the margin.
    eng::Vec3 slide(eng::Vec3 position, float dt) {
        const float t = std::clamp(speed * dt, 0.0f, 1.0f);
        if (bl_hin) {
            position += (v30 - position) * t;
            if (position.x >= v30.x - kTurnMargin) bl_hin = false;
        } else {
            position += (v31 - position) * t;
            if (position.x <= v31.x + kTurnMargin) bl_hin = true;
        }
        return position;
    }

    void visitSlideFields(eng::FieldVisitor& v) {
        v.visit("tr", tr);
        v.visit("v30", v30);
        v.visit("v31", v31);
        v.visit("bl_hin", bl_hin);
        v.visit("radius", radius);
        v.visit("speed", speed);
        v.visit("moveDist", moveDist);
        v.visit("stärke", stärke);
        v.visit("ps", ps);
    }
};

}  // namespace ruzar
