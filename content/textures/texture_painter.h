#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace ruzar {

// Colour at texture coordinates u, v (0..1 across the image, v = 0 the top row), evaluated at
// pixel centres.
using TextureShader = std::function<eng::Color(float u, float v)>;

std::shared_ptr<eng::Texture> paintTexture(std::string name, int width, int height,
                                           const TextureShader& shader);

// 0xRRGGBB as a colour, the way designers pick them.
eng::Color hex(uint32_t rgb, float alpha = 1.0f);
eng::Color mix(eng::Color a, eng::Color b, float t);
// Scales r, g and b by `k`, keeping alpha.
eng::Color shade(eng::Color c, float k);
float smoothstep(float edge0, float edge1, float x);

}  // namespace ruzar
