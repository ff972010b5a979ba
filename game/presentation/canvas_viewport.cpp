/*
 * Sets the camera's viewport on enabling and again after each frame, turning canvas units into
 * fractions of the screen's height.
 */
#include "game/presentation/canvas_viewport.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace ruzar {

void CanvasViewport::fit() {
    auto* camera = gameObject().getComponent<eng::Camera>();
    if (!camera || !scaler) return;
    const eng::Input& input = scene().engine().input();
    const eng::Vec2 screen(input.screenWidth, input.screenHeight);
    // A scale factor of 2 on a height of 2000 gives 0.001, so a bottom of -500 puts the origin at
    // 0.5 - 0.5 = 0.
    const float unitsToFraction = scaler->scaleFactor(screen) / screen.y;
    camera->viewportOrigin = {0, 0.5f + bottom * unitsToFraction};
    camera->viewportSize = {1, (top - bottom) * unitsToFraction};
}

}  // namespace ruzar
