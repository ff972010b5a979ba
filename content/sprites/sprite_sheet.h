#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/sprites/sprite_canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ruzar {

// Packs painted sprites in rows into one texture, so the interface draws them in few batches.
// Nothing is painted until the sheet's pixels or a sprite's place are first read (see
// eng::Texture): then every painting runs, in the order added, and each sprite takes its place.
class SpriteSheet {
  public:
    using Painting = std::function<SpriteCanvas()>;

    SpriteSheet(std::string name, int width, int height);

    // A sprite that `paint` paints into the sheet. `border` (left, bottom, right, top, pixels)
    // marks the edges a sliced image keeps. Painting throws std::length_error when the sheet
    // has no room for it.
    std::shared_ptr<eng::Sprite> add(std::string name, Painting paint,
                                     eng::Vec4 border = {0, 0, 0, 0});
    const std::shared_ptr<eng::Texture>& texture() const { return texture_; }

  private:
    struct Entry {
        std::weak_ptr<eng::Sprite> sprite;  // the sprite holds the sheet, not the other way
        Painting paint;
        eng::Vec4 border;
    };
    static std::vector<uint8_t> paintSheet(const std::string& name, int width, int height,
                                           const std::vector<Entry>& entries);

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::shared_ptr<eng::Texture> texture_;
};

}  // namespace ruzar
