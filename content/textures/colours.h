#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace ruzar {

// 0xRRGGBB as a colour, the way designers pick them.
eng::Color hex(uint32_t rgb, float alpha = 1.0f);
eng::Color mix(eng::Color a, eng::Color b, float t);
// Scales r, g and b by `k`, keeping alpha.
eng::Color shade(eng::Color c, float k);
float smoothstep(float edge0, float edge1, float x);
// A channel 0..1 as an 8-bit value, clamped and rounded.
uint8_t toByte(float channel);

}  // namespace ruzar
