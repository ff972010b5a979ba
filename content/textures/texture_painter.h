#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/textures/colours.h"
#include "engine/render/texture.h"

namespace ruzar {

// Colour at texture coordinates u, v (0..1 across the image, v = 0 the top row), evaluated at
// pixel centres.
using TextureShader = std::function<eng::Color(float u, float v)>;

// A texture painted by `shader` on first use (see eng::Texture), so the shader keeps copies of
// what it reads: capture by value.
std::shared_ptr<eng::Texture> paintTexture(std::string name, int width, int height,
                                           TextureShader shader);

}  // namespace ruzar
