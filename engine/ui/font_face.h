#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A glyph's coverage image, placed relative to the pen on the baseline (pixels; `top` counts
// upwards from the baseline to the image's first row).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> alpha;  // rows top to bottom
};

// One font file opened at one pixel size (the em size), its glyphs optionally outlined by
// `outline` pixels (SDL2_ttf). Works without a window. A file that cannot be opened gives a
// face that is not valid(): it measures nothing and rasterises nothing.
class FontFace {
  public:
    FontFace(const std::string& file, int pixelSize, int outline);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    bool valid() const { return font_ != nullptr; }
    int pixelSize() const { return pixelSize_; }
    int outline() const { return outline_; }
    int ascent() const;    // baseline to the top of the line, unoutlined
    int lineSkip() const;  // baseline to baseline
    // A character the font has no glyph for is drawn and measured as U+FFFD.
    char32_t drawable(char32_t codepoint) const;
    int advance(char32_t codepoint) const;
    int kerning(char32_t previous, char32_t next) const;
    // Empty for glyphs without ink (space).
    GlyphBitmap rasterise(char32_t codepoint) const;

  private:
    struct Handle;
    std::unique_ptr<Handle> font_;
    int pixelSize_;
    int outline_;
};

}  // namespace eng
