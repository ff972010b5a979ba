/*
 * Steps the object's scale through grow, hold and shrink, with one flag per phase. Enabling sets
 * the first flag, and each phase clears its own and sets the next as it ends.
 */
#include "game/presentation/anim_PopupText.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
const eng::Vec3 kFull{1, 1, 1};
const eng::Vec3 kGone{0, 0, 0};
constexpr float kGrowRate = 2.0f;  // scale units per second
constexpr float kShrinkRate = 8.0f;
constexpr float kHold = 0.75f;  // seconds at full size
constexpr float kBonusHold = 1.25f;
}  // namespace

void anim_PopupText::onEnable() {
    bl_up = true;
    transform().setLocalScale(kGone);
}

void anim_PopupText::onFrame() {
    eng::Transform& tr = transform();
    const float dt = scene().engine().time().deltaTime;
    if (bl_up) {
        tr.setLocalScale(eng::moveTowards(tr.localScale(), kFull, kGrowRate * dt));
        if (eng::approxEqual(tr.localScale(), kFull)) {
            bl_up = false;
            bl_stay = true;
        }
    }
    // The hold counts from the frame that reached full size.
    if (bl_stay) {
        delta += dt;
        if (delta >= (bl_bonus ? kBonusHold : kHold)) {
            // Cleared here so that the next showing gets its full hold.
            delta = 0;
            bl_stay = false;
            bl_down = true;
        }
    }
    if (bl_down) {
        tr.setLocalScale(eng::moveTowards(tr.localScale(), kGone, kShrinkRate * dt));
        if (eng::approxEqual(tr.localScale(), kGone)) {
            bl_down = false;
            // Switching the object off is what lets a later activation call onEnable() and play it
            // again.
            gameObject().setActive(false);
        }
    }
}

}  // namespace ruzar
