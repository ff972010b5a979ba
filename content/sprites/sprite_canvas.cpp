/*
 * Layers shapes onto a pixel grid and then converts the result for use as a texture. Each fill
 * samples the shape over the whole canvas and blends the paint over what is there, so later fills
 * cover earlier ones. Colours are held multiplied by their alpha while layering, and are divided
 * out again only when the finished picture is requested, which leaves the canvas unchanged.
 */
#include "content/sprites/sprite_canvas.h"

#include <algorithm>

namespace ruzar {

using eng::Color;
using eng::Vec2;

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

void SpriteCanvas::fill(const sdf::Shape& shape, Color color) {
    fill(shape, [color](Vec2) { return color; });
}

void SpriteCanvas::fill(const sdf::Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            // The edge ramp is one pixel wide: a distance of -0.5 gives full coverage, 0 gives
            // half and 0.5 gives none.
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const Color c = paint(p);
            const float a = c.a * coverage;
            Color& d = premultiplied_[static_cast<size_t>(y) * width_ + x];
            // Source-over blending. The stored colour already carries its alpha, so only the new
            // colour is multiplied by a.
            d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a),
                 a + d.a * (1 - a)};
        }
}

Color SpriteCanvas::straight(size_t index) const {
    const Color& p = premultiplied_[index];
    // An untouched pixel has no colour to recover, and dividing by its zero alpha would give NaN.
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<Color> SpriteCanvas::finished() const {
    std::vector<Color> out(premultiplied_.size());
    std::vector<bool> known(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = straight(i);
        known[i] = out[i].a > 0;
    }
    // Spread the edge colours a few pixels into the transparent area.
    for (int pass = 0; pass < 4; ++pass) {
        // Pixels filled in this pass are marked in a copy, so they feed the next pass and not this
        // one. Each pass thus grows the colour by exactly one pixel in all eight directions,
        // whatever the scan order.
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const size_t i = static_cast<size_t>(y) * width_ + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        const size_t j = static_cast<size_t>(ny) * width_ + nx;
                        if (!known[j]) continue;
                        r += out[j].r, g += out[j].g, b += out[j].b, ++n;
                    }
                if (n == 0) continue;
                // Alpha stays 0, so the picture looks the same and only filtered samples pick up
                // the colour.
                out[i] = {r / n, g / n, b / n, 0};
                next[i] = true;
            }
        known = std::move(next);
    }
    return out;
}

}  // namespace ruzar
