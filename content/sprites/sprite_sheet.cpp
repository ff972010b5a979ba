#include "content/sprites/sprite_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "content/textures/colours.h"

namespace ruzar {

namespace {

constexpr int kPadding = 4;  // keeps neighbours out of filtered and mipmapped samples

}  // namespace

SpriteSheet::SpriteSheet(std::string name, int width, int height)
    : texture_(std::make_shared<eng::Texture>(std::move(name), width, height)) {
    texture_->repeat = false;
    for (size_t i = 3; i < texture_->pixels.size(); i += 4) texture_->pixels[i] = 0;
}

std::shared_ptr<eng::Sprite> SpriteSheet::add(std::string name, const SpriteCanvas& picture,
                                              eng::Vec4 border) {
    eng::Texture& t = *texture_;
    const int w = picture.width(), h = picture.height();
    if (cursorX_ + w + kPadding > t.width) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    const int x0 = cursorX_ + kPadding, y0 = cursorY_ + kPadding;
    if (x0 + w > t.width || y0 + h > t.height)
        throw std::length_error("sprite sheet " + t.name() + " has no room for " + name);
    const std::vector<eng::Color> pixels = picture.finished();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color& c = pixels[static_cast<size_t>(y) * w + x];
            t.setPixel(x0 + x, y0 + y, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        }
    cursorX_ = x0 + w;
    rowHeight_ = std::max(rowHeight_, h + kPadding);
    t.markChanged();

    auto sprite = std::make_shared<eng::Sprite>(std::move(name), texture_);
    sprite->uv = {static_cast<float>(x0) / t.width, static_cast<float>(y0) / t.height,
                  static_cast<float>(x0 + w) / t.width, static_cast<float>(y0 + h) / t.height};
    sprite->border = border;
    return sprite;
}

}  // namespace ruzar
