/*
 * Remembers the screen size it last fitted and compares it each frame, so the scaler is written
 * again only once that size changes.
 */
#include "game/presentation/scr_Canvas.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/presentation/screen_shape.h"

namespace ruzar {

namespace {
constexpr float kMatchWidth = 0, kMatchHeight = 1;
}  // namespace

void scr_Canvas::onStart() {
    fit();
}

void scr_Canvas::onFrame() {
    const eng::Input& input = scene().engine().input();
    if (eng::Vec2(input.screenWidth, input.screenHeight) != fittedScreen_) fit();
}

void scr_Canvas::fit() {
    const eng::Input& input = scene().engine().input();
    fittedScreen_ = {input.screenWidth, input.screenHeight};
    // The scaler has to sit on this same object. 0 follows the width alone, 1 the height alone.
    gameObject().getComponent<eng::CanvasScaler>()->matchWidthOrHeight =
        isTallScreen(screenAspect(*this)) ? kMatchWidth : kMatchHeight;
}

}  // namespace ruzar
