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

std::shared_ptr<eng::Texture> paintTexture(std::string name, int width, int height,
                                           const TextureShader& shader);

}  // namespace ruzar
