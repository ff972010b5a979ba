/*
 * Keeps a hue in degrees, moves it on after each frame while `win` is set, and writes the
 * resulting colour into the Image found on enabling.
 */
#include "game/presentation/anim_winPanel.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
constexpr float kDegreesPerSecond = 30.0f;
constexpr float kSaturation = 0.5f;
constexpr float kValue = 1.0f;
constexpr float kAlpha = 0.75f;
}  // namespace

void anim_winPanel::onEnable() {
    i = gameObject().getComponent<eng::Image>();
    // Tints the image at once, since with `win` unset no later frame does.
    applyHue();
}

void anim_winPanel::onAfterFrame() {
    if (!win) return;
    f += kDegreesPerSecond * scene().engine().time().deltaTime;
    if (f >= 360) f = 0;  // the overshoot is dropped
    applyHue();
}

void anim_winPanel::applyHue() {
    c = eng::hsvToRgb(f / 360, kSaturation, kValue, kAlpha);
    i->color = c;
}

}  // namespace ruzar
