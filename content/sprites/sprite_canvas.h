#pragma once

#include <functional>
#include <vector>

#include "content/sprites/sdf_shapes.h"
#include "engine/core/color.h"

namespace ruzar {

// A small picture painted from shapes, layer over layer, each edge anti-aliased over about one
// pixel. Pixels are (x, y) with y down; shapes are sampled at pixel centres.
class SpriteCanvas {
  public:
    using Paint = std::function<eng::Color(eng::Vec2)>;

    SpriteCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const sdf::Shape& shape, eng::Color color);
    // A colour that varies over the shape (shading, fading rays).
    void fill(const sdf::Shape& shape, const Paint& paint);

    // The picture in straight (not premultiplied) alpha, rows top to bottom. Transparent
    // pixels take the colour of their painted neighbours, so filtering at the edges does not
    // darken them.
    std::vector<eng::Color> finished() const;

  private:
    eng::Color straight(size_t index) const;

    int width_, height_;
    std::vector<eng::Color> premultiplied_;
};

}  // namespace ruzar
