/*
 * Lays sprites out in rows and writes their pixels into one RGBA texture. add() only records a
 * painting and returns its sprite; the texture's callback later runs paintSheet(), which paints
 * each sprite that is still held, copies it in and tells it its place. The list of entries is
 * shared between the sheet and that callback, so sprites added after construction are seen too.
 */
#include "content/sprites/sprite_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "content/textures/colours.h"

namespace ruzar {

namespace {

constexpr int kPadding = 4;  // keeps neighbours out of filtered and mipmapped samples

}  // namespace

std::vector<uint8_t> SpriteSheet::paintSheet(const std::string& name, int width, int height,
                                             const std::vector<Entry>& entries) {
    std::vector<uint8_t> sheet(static_cast<size_t>(width) * height * 4, 255);
    // Empty pixels are white with zero alpha, not black, so filtering across a sprite's edge does
    // not pull in a dark colour.
    for (size_t i = 3; i < sheet.size(); i += 4) sheet[i] = 0;
    int cursorX = 0, cursorY = 0, rowHeight = 0;
    for (const Entry& entry : entries) {
        const std::shared_ptr<eng::Sprite> sprite = entry.sprite.lock();
        if (!sprite) continue;  // nobody holds it: nothing draws it
        const SpriteCanvas picture = entry.paint();
        const int w = picture.width(), h = picture.height();
        // The right-hand padding is only tested here, not added to the cursor: the next sprite
        // brings its own on the left.
        if (cursorX + w + kPadding > width) {
            cursorX = 0;
            cursorY += rowHeight;
            rowHeight = 0;
        }
        const int x0 = cursorX + kPadding, y0 = cursorY + kPadding;
        if (x0 + w > width || y0 + h > height)
            throw std::length_error("sprite sheet " + name + " has no room for " + sprite->name());
        const std::vector<eng::Color> pixels = picture.finished();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const eng::Color& c = pixels[static_cast<size_t>(y) * w + x];
                uint8_t* p = &sheet[(static_cast<size_t>(y0 + y) * width + x0 + x) * 4];
                p[0] = toByte(c.r);
                p[1] = toByte(c.g);
                p[2] = toByte(c.b);
                p[3] = toByte(c.a);
            }
        cursorX = x0 + w;
        rowHeight = std::max(rowHeight, h + kPadding);
        const float fw = static_cast<float>(width), fh = static_cast<float>(height);
        // Places are fractions of the sheet: a 160 pixel sprite at x0 = 4 on a 1024 wide sheet
        // spans 4/1024 to 164/1024.
        sprite->place({static_cast<float>(x0) / fw, static_cast<float>(y0) / fh,
                       static_cast<float>(x0 + w) / fw, static_cast<float>(y0 + h) / fh},
                      entry.border);
    }
    return sheet;
}

SpriteSheet::SpriteSheet(std::string name, int width, int height)
    : texture_(std::make_shared<eng::Texture>(
          name, width, height,
          // The entries, not the sheet: the texture outlives this object.
          [entries = entries_, width, height, sheetName = name] {
              return paintSheet(sheetName, width, height, *entries);
          })) {
    texture_->repeat = false;
}

std::shared_ptr<eng::Sprite> SpriteSheet::add(std::string name, Painting paint, eng::Vec4 border) {
    auto sprite = std::make_shared<eng::Sprite>(std::move(name), texture_);
    entries_->push_back({sprite, std::move(paint), border});
    return sprite;
}

}  // namespace ruzar
