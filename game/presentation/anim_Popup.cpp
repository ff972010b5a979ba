/*
 * Plays a two-phase scale animation from flags: enabling the object zeroes the scale and sets up,
 * then onFrame() grows it past full size and eases it back. With both flags clear, the scale is
 * left alone.
 */
#include "game/presentation/anim_Popup.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
const eng::Vec3 kOvershoot{1.2f, 1.2f, 1.2f};
const eng::Vec3 kRest{1, 1, 1};
constexpr float kGrowRate = 7.5f;  // scale units per second
constexpr float kSettleRate = 3.75f;
}  // namespace

void anim_Popup::onCreate() {
    // Taken at creation because onEnable() already uses it.
    tr = &transform();
}

void anim_Popup::onEnable() {
    tr->setLocalScale({0, 0, 0});
    up = true;
}

void anim_Popup::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    if (up) {
        tr->setLocalScale(eng::moveTowards(tr->localScale(), kOvershoot, kGrowRate * dt));
        if (eng::approxEqual(tr->localScale(), kOvershoot)) {
            up = false;
            down = true;
        }
    }
    // Also in the frame that reached the overshoot.
    if (down) {
        tr->setLocalScale(eng::moveTowards(tr->localScale(), kRest, kSettleRate * dt));
        if (eng::approxEqual(tr->localScale(), kRest)) down = false;
    }
}

}  // namespace ruzar
