#pragma once

#include <memory>
#include <string>

#include "content/sprites/sprite_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ruzar {

// Packs painted sprites in rows into one texture, so the interface draws them in few batches.
class SpriteSheet {
  public:
    SpriteSheet(std::string name, int width, int height);

    // Copies the picture into the sheet. `border` (left, bottom, right, top, pixels) marks the
    // edges a sliced image keeps. Throws std::length_error when the sheet is full.
    std::shared_ptr<eng::Sprite> add(std::string name, const SpriteCanvas& picture,
                                     eng::Vec4 border = {0, 0, 0, 0});
    const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

  private:
    std::shared_ptr<eng::Texture> texture_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace ruzar
