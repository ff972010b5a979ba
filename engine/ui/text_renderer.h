#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/image_geometry.h"

namespace eng {

class Text;

// The font files of the interface, from Debian's font packages (engine/ui/CMakeLists.txt names
// them): a plain face for small text and a rounded display face for the bold titles and numbers.
struct FontFiles {
    static std::string installedRegular();
    static std::string installedDisplay();

    std::string regular = installedRegular();
    std::string bold = installedDisplay();
};

// Glyph quads of one text in one atlas; texture coordinates in atlas pixels (see GlyphAtlas).
struct GlyphQuads {
    const Texture* texture = nullptr;
    std::vector<UiLocalVertex> vertices;
};

// A character as one atlas holds it: the face (bold or not) at a pixel size with an outline
// (0: none).
struct GlyphKey {
    bool bold = true;
    int pixelSize = 0;
    int outline = 0;
    char32_t codepoint = 0;
    auto operator<=>(const GlyphKey&) const = default;
};

// Measures texts and lays out their glyphs. Glyphs are rasterised at the smallest of a few fixed
// pixel sizes that is at least the size they are shown at (so a text whose size animates does
// not rasterise anew each frame), once per size, outline and character, and scaled to fit.
class TextRenderer {
  public:
    explicit TextRenderer(FontFiles files = {});
    TextRenderer(const TextRenderer&) = delete;
    ~TextRenderer();

    // The size of the text's block of lines in canvas units, without rasterising anything.
    Vec2 measure(std::string_view text, float fontSize, bool bold);
    // The glyphs of the text laid out in its rectangle (element space) as shown at
    // `pixelsPerUnit`: the outline glyphs (none without an outline) and the fill glyphs.
    void layout(const Text& text, Vec2 rectMin, Vec2 rectSize, float pixelsPerUnit,
                GlyphQuads& outline, GlyphQuads& fill);

    // The glyphs the text needs when shown at `pixelsPerUnit`, and every digit as well when it
    // shows one: a number that counts shows the others later.
    void glyphsOf(const Text& text, float pixelsPerUnit, std::vector<GlyphKey>& out);
    // Rasterises the glyph unless its atlas holds it already; whether it did.
    bool prepare(const GlyphKey& key);

    // Glyphs rasterised so far, over all sizes and outlines.
    long rasterisations() const;

  private:
    // The atlas sizes a text shown at `pixelsPerUnit` is drawn from.
    struct Raster {
        int pixelSize = 0;
        int outline = 0;  // 0: none
        float unitsPerPixel = 0;
    };
    static Raster rasterOf(const Text& text, float pixelsPerUnit);
    GlyphAtlas& atlas(bool bold, int pixelSize, int outline);

    FontFiles files_;
    std::map<std::tuple<bool, int, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace eng
