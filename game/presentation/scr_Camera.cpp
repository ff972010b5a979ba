/*
 * Scales the camera's local offset once, at the start, and only on tall screens.
 */
#include "game/presentation/scr_Camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/ground/reference_screen.h"
#include "game/presentation/screen_shape.h"

namespace ruzar {

void scr_Camera::onStart() {
    if (!isTallScreen(screenAspect(*this))) return;
    const eng::Input& input = scene().engine().input();
    // Single precision, in this order: 9:16 gives exactly 1.
    const float k = static_cast<float>(kReferenceScreenWidth) /
                    static_cast<float>(input.screenWidth) * static_cast<float>(input.screenHeight) /
                    static_cast<float>(kReferenceScreenHeight);
    // With a 9:16 reference, a 1080 by 2400 screen gives k = 1.25, so an offset of (0, 8, -12)
    // becomes (0, 10, -15).
    transform().setLocalPosition(transform().localPosition() * k);
}

}  // namespace ruzar
