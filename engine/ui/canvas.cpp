/*
 * Blends the screen ratios in log space, so ratios 2 and 0.5 at match 0.5 cancel to 1.
 */
#include "engine/ui/canvas.h"

#include <cmath>

namespace eng {

float CanvasScaler::scaleFactor(Vec2 screen) const {
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

}  // namespace eng
