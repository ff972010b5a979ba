/*
 * Converts HSV to RGB by choosing one of six hue sectors and mixing the channel levels within it.
 */
#include "engine/core/color.h"

#include <cmath>

namespace eng {

Color hsvToRgb(float h, float s, float v, float alpha) {
    h = h - std::floor(h);
    const float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping, giving sector 6; the modulo
    // returns it to 0.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 at full s and v has f
    // = 0.5 in sector 1, giving (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

}  // namespace eng
