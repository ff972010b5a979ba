#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/font_face.h"

namespace eng {

// Where a glyph's image sits in the atlas (pixels) and how it stands against the pen.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // width 0: nothing to draw (space, or no room)
    int left = 0, top = 0;                    // as GlyphBitmap
};

// The glyphs of one face, each rasterised once, on first use, and packed in rows into one
// texture: white, coverage in alpha. When the rows are full the texture doubles in height (its
// version bumps, the rows already packed stay where they are); texture coordinates are
// therefore worked out from the texture's size at drawing time.
class GlyphAtlas {
  public:
    GlyphAtlas(const std::string& file, int pixelSize, int outline);

    const FontFace& face() const { return face_; }
    const AtlasGlyph& glyph(char32_t codepoint);
    const Texture& texture() const { return *texture_; }
    long rasterisations() const { return rasterisations_; }

  private:
    bool place(const GlyphBitmap& bitmap, AtlasGlyph& glyph);

    FontFace face_;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rowHeight_ = 0;
    long rasterisations_ = 0;
    bool fullReported_ = false;
};

}  // namespace eng
