#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace eng {

// A region of a texture drawn by interface images. `border` (left, bottom, right, top, in texture
// pixels) marks the edges kept unscaled when the image is drawn sliced (rounded panels).
class Sprite final : public Asset {
  public:
    Sprite(std::string name, std::shared_ptr<Texture> texture)
        : Asset(std::move(name)), texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    Vec4 uv{0, 0, 1, 1};      // u0, v0, u1, v1
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels
};

}  // namespace eng
