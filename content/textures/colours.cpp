/*
 * Small colour arithmetic shared by the painters; apart from toByte() and smoothstep(), nothing
 * here clamps.
 */
#include "content/textures/colours.h"

#include <algorithm>
#include <cmath>

namespace ruzar {

eng::Color hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

eng::Color mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

eng::Color shade(eng::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

float smoothstep(float edge0, float edge1, float x) {
    // The edges may come in falling order, which reverses the ramp: from 0.08 to 0, x = 0.02 gives
    // t = 0.75. They must differ.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace ruzar
