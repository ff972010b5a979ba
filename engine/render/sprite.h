#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace eng {

// A region of a texture drawn by interface images. `border` (left, bottom, right, top, in texture
// pixels) marks the edges kept unscaled when the image is drawn sliced (rounded panels).
//
// A sprite of a sheet that is painted on first use learns its place as the sheet paints, so
// reading the place paints the texture first (see Texture).
class Sprite final : public Asset {
  public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Vec4 uv = {0, 0, 1, 1},
           Vec4 border = {0, 0, 0, 0})
        : Asset(std::move(name)), texture(std::move(texture)), uv_(uv), border_(border) {}

    Vec4 uv() const {
        paintTexture();
        return uv_;
    }
    Vec4 border() const {
        paintTexture();
        return border_;
    }
    // u0, v0, u1, v1; the border in pixels.
    void place(Vec4 uv, Vec4 border) {
        uv_ = uv;
        border_ = border;
    }

    std::shared_ptr<Texture> texture;

  private:
    void paintTexture() const {
        if (texture) texture->pixels();
    }

    Vec4 uv_;
    Vec4 border_;
};

}  // namespace eng
