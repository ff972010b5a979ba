/*
 * Pops an image up once, in three phases. onStart stores the image's scale and hides it; the first
 * trigger contact from an object tagged Player starts the growth; onFrame then steps through grow,
 * hold and shrink with the flags bl_up, bl_stay and bl_down.
 */
#include "game/play/scr_ExclamationMark.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/volume.h"

namespace ruzar {

void scr_ExclamationMark::fields(eng::FieldVisitor& v) {
    v.visit("tr_image", tr_image);
    v.visit("v3_image", v3_image);
    v.visit("delta", delta);
    v.visit("bl_stay", bl_stay);
    v.visit("bl_down", bl_down);
    v.visit("bl_up", bl_up);
    v.visit("first", first);
}

void scr_ExclamationMark::onStart() {
    // Read before show zeroes the scale, as this is the size the growth heads for.
    v3_image = tr_image->localScale();
    tr_image->gameObject().setActive(false);
}

void scr_ExclamationMark::onTriggerEnter(eng::Component& other) {
    show(other);
}
// Enter and stay share one path; once show has set first, further contacts do nothing.
void scr_ExclamationMark::onTriggerStay(eng::Component& other) {
    show(other);
}

void scr_ExclamationMark::show(eng::Component& other) {
    if (!other.gameObject().compareTag("Player") || first) return;
    tr_image->setLocalScale({0, 0, 0});
    tr_image->gameObject().setActive(true);
    bl_up = true;
    first = true;
}

void scr_ExclamationMark::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    if (bl_up) {
        tr_image->setLocalScale(eng::moveTowards(tr_image->localScale(), v3_image, kGrowRate * dt));
        if (eng::approxEqual(tr_image->localScale(), v3_image)) {
            bl_up = false;
            bl_stay = true;
        }
    }
    // The phases are tested in order without else, so the frame that ends the growth already adds
    // its time to the hold.
    if (bl_stay) {
        delta += dt;
        if (delta >= kHoldSeconds) {
            delta = 0;
            bl_stay = false;
            bl_down = true;
        }
    }
    if (bl_down) {
        tr_image->setLocalScale(
            eng::moveTowards(tr_image->localScale(), {0, 0, 0}, kShrinkRate * dt));
        if (eng::approxEqual(tr_image->localScale(), eng::Vec3(0))) {
            bl_down = false;
            tr_image->gameObject().setActive(false);
        }
    }
}

}  // namespace ruzar
