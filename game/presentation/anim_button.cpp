/*
 * Sets the button's scale outright on press and release, without easing, and runs its actions
 * after the release.
 */
#include "game/presentation/anim_button.h"

namespace ruzar {

namespace {
const eng::Vec3 kPressed{0.75f, 0.75f, 0.75f};
const eng::Vec3 kRest{1, 1, 1};
}  // namespace

void anim_button::onPointerDown() {
    transform().setLocalScale(kPressed);
}

void anim_button::onPointerUp() {
    transform().setLocalScale(kRest);
    for (const eng::Action& action : methods) action();
}

}  // namespace ruzar
