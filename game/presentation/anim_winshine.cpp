/*
 * Turns the object's own transform about z by a step scaled with the frame's time, so the speed
 * does not follow the frame rate.
 */
#include "game/presentation/anim_winshine.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
constexpr float kDegreesPerSecond = 12.0f;
}

void anim_winshine::onStart() {
    tr = &transform();
}

void anim_winshine::onFrame() {
    const float turn =
        (bl_left ? -kDegreesPerSecond : kDegreesPerSecond) * scene().engine().time().deltaTime;
    tr->setLocalEulerAngles(tr->localEulerAngles() + eng::Vec3(0, 0, turn));
}

}  // namespace ruzar
