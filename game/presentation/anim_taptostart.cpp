/*
 * Pulses the scale by moving towards one of two targets and swapping them on arrival.
 */
#include "game/presentation/anim_taptostart.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
const eng::Vec3 kLarge{1.05f, 1.05f, 1.05f};
const eng::Vec3 kRest{1, 1, 1};
constexpr float kRate = 0.5f;  // scale units per second
}  // namespace

void anim_taptostart::onStart() {
    tr = &transform();
}

void anim_taptostart::onFrame() {
    const float step = kRate * scene().engine().time().deltaTime;
    const eng::Vec3 target = up ? kLarge : kRest;
    tr->setLocalScale(eng::moveTowards(tr->localScale(), target, step));
    // An object that starts at scale 1 has already arrived, so its first frame only flips the
    // direction.
    if (eng::approxEqual(tr->localScale(), target)) up = !up;
}

}  // namespace ruzar
