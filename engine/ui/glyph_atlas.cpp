/*
 * Fills one texture with glyph images as they are asked for. glyph() answers from its map or
 * rasterises and hands the bitmap to place(), which moves a cursor along the current row, starts a
 * new row or doubles the height as needed, then copies the coverage into alpha.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kFirstHeight = 128;
constexpr int kMaxHeight = 2048;
constexpr int kPadding = 2;  // keeps neighbours out of filtered and mipmapped samples

// Only alpha is cleared: the colour stays white, so filtering at a glyph's edge blends no dark
// fringe in.
void clearToTransparentWhite(Texture& texture, size_t fromByte) {
    for (size_t i = fromByte; i < texture.pixels().size(); i += 4) texture.pixels()[i + 3] = 0;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const std::string& file, int pixelSize, int outline)
    : face_(file, pixelSize, outline),
      texture_(std::make_unique<Texture>(
          "glyphs " + std::to_string(pixelSize) + "/" + std::to_string(outline), kAtlasWidth,
          kFirstHeight)) {
    texture_->repeat = false;
    clearToTransparentWhite(*texture_, 0);
}

const AtlasGlyph& GlyphAtlas::glyph(char32_t codepoint) {
    if (auto found = glyphs_.find(codepoint); found != glyphs_.end()) return found->second;
    // The entry is made before the outcome is known, so spaces and glyphs without room are
    // remembered too and not rasterised again. References into an unordered_map survive later
    // insertions.
    AtlasGlyph& glyph = glyphs_[codepoint];
    const GlyphBitmap bitmap = face_.rasterise(codepoint);
    ++rasterisations_;
    if (bitmap.width > 0 && !place(bitmap, glyph)) {
        glyph = {};
        if (!fullReported_) log::warn("glyph atlas " + texture_->name() + " is full");
        fullReported_ = true;
    }
    return glyph;
}

bool GlyphAtlas::place(const GlyphBitmap& bitmap, AtlasGlyph& glyph) {
    const int w = bitmap.width + kPadding;
    const int h = bitmap.height + kPadding;
    if (w + kPadding > kAtlasWidth) return false;
    if (cursorX_ + w + kPadding > kAtlasWidth) {  // next row
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    bool grown = false;
    // Rows are stored one after another, so doubling the height leaves the packed pixels at their
    // offsets.
    while (cursorY_ + h + kPadding > texture_->height) {
        if (texture_->height >= kMaxHeight) return false;
        const size_t oldBytes = texture_->pixels().size();
        texture_->height *= 2;
        texture_->pixels().resize(oldBytes * 2, 255);
        clearToTransparentWhite(*texture_, oldBytes);
        grown = true;
    }
    glyph.x = cursorX_ + kPadding;
    glyph.y = cursorY_ + kPadding;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            texture_->pixel(glyph.x + x, glyph.y + y)[3] =
                bitmap.alpha[static_cast<size_t>(y) * bitmap.width + x];
    // A glyph 30 wide placed at x = 2 moves the cursor to 32, and the next starts at 34.
    cursorX_ += w;
    rowHeight_ = std::max(rowHeight_, h);
    // A new height cannot be expressed as a span of rows, so growth counts as a whole change.
    if (grown)
        texture_->markChanged();
    else
        texture_->markRowsChanged({glyph.y, glyph.y + glyph.height});
    return true;
}

}  // namespace eng
