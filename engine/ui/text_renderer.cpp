/*
 * Measures text and places its glyphs from atlases cached by face, pixel size and outline.
 * rasterOf chooses the pixel size and outline for both layout and glyphsOf, so glyphs readied
 * through prepare land in the atlases that layout draws from. forEachGlyph is the single walk that
 * applies kerning and advances, which keeps measured widths and placed glyphs in step. Work inside
 * a line is in atlas pixels, and unitsPerPixel turns it into canvas units.
 */
#include "engine/ui/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace eng {

namespace {

// Must stay in ascending order, because rasterSizeFor takes the first size that is large enough.
constexpr int kPixelSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160, 192, 256};

// A shown size of 50 gives 64; anything above 256 gives 256 and is scaled up.
int rasterSizeFor(float shownPixels) {
    for (int size : kPixelSizes)
        if (size >= shownPixels) return size;
    return kPixelSizes[std::size(kPixelSizes) - 1];
}

// Characters of one line with their kerning and advances, in atlas pixels.
template <class Fn>
void forEachGlyph(const FontFace& face, std::string_view line, Fn&& fn) {
    float pen = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < line.size();) {
        const char32_t raw = nextCodepoint(line, i);
        if (raw < 0x20) continue;  // control characters take no room
        const char32_t cp = face.drawable(raw);
        // previous is 0 until a character has been placed, so the first one gets no kerning.
        // Skipped control characters leave it alone, so the characters on either side of one are
        // still kerned as a pair.
        if (previous) pen += static_cast<float>(face.kerning(previous, cp));
        fn(cp, pen);
        pen += static_cast<float>(face.advance(cp));
        previous = cp;
    }
}

float lineWidth(const FontFace& face, std::string_view line) {
    float width = 0;
    forEachGlyph(face, line, [&](char32_t cp, float pen) {
        // Overwritten for each glyph, because pen already holds the advances and kerning before
        // it. Two glyphs of advance 10 with kerning -1 put the second pen at 9 and give a width of
        // 19. An empty line stays 0.
        width = pen + static_cast<float>(face.advance(cp));
    });
    return width;
}

void appendGlyph(const AtlasGlyph& g, Vec2 origin, float unitsPerPixel, GlyphQuads& out) {
    if (g.width == 0) return;
    // The origin lies on the baseline and y points up. With top 30, height 40 and 0.5 units per
    // pixel, the quad runs from 5 below the baseline to 15 above it.
    const Vec2 p0(origin.x + g.left * unitsPerPixel, origin.y + (g.top - g.height) * unitsPerPixel);
    const Vec2 p1 = p0 + Vec2(g.width, g.height) * unitsPerPixel;
    // Atlas rows run downwards while element space runs upwards, so the quad's lower edge takes
    // the larger v.
    const float u0 = g.x, u1 = g.x + g.width, vTop = g.y, vBottom = g.y + g.height;
    const UiLocalVertex bl{p0, {u0, vBottom}};
    const UiLocalVertex br{{p1.x, p0.y}, {u1, vBottom}};
    const UiLocalVertex tr{p1, {u1, vTop}};
    const UiLocalVertex tl{{p0.x, p1.y}, {u0, vTop}};
    out.vertices.insert(out.vertices.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace

std::string FontFiles::installedRegular() {
    return RUZAR_FONT_REGULAR;
}
std::string FontFiles::installedDisplay() {
    return RUZAR_FONT_BOLD;
}

TextRenderer::TextRenderer(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) log::error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    atlases_.clear();  // the fonts close before the library stops
    TTF_Quit();
}

GlyphAtlas& TextRenderer::atlas(bool bold, int pixelSize, int outline) {
    // An atlas is made on first request and kept until the destructor. The map owns it by pointer,
    // so references handed out stay valid when further atlases are added.
    auto& slot = atlases_[{bold, pixelSize, outline}];
    if (!slot)
        slot =
            std::make_unique<GlyphAtlas>(bold ? files_.bold : files_.regular, pixelSize, outline);
    return *slot;
}

long TextRenderer::rasterisations() const {
    long total = 0;
    for (const auto& [key, atlas] : atlases_) total += atlas->rasterisations();
    return total;
}

TextRenderer::Raster TextRenderer::rasterOf(const Text& text, float pixelsPerUnit) {
    const auto fontSize = static_cast<float>(text.fontSize);
    Raster raster;
    // Font size 48 at 1.5 pixels per unit shows at 72, which picks 80 and 0.6 units per pixel. An
    // outlineWidth of 3 then becomes 5 atlas pixels, within the limits of 1 and 26; the lower
    // limit keeps a thin outline from rounding away.
    raster.pixelSize = rasterSizeFor(fontSize * pixelsPerUnit);
    raster.unitsPerPixel = fontSize / static_cast<float>(raster.pixelSize);
    if (text.outlineWidth > 0)  // thicker than a third of the em would only cost rasterising time
        raster.outline =
            std::clamp(static_cast<int>(std::lround(text.outlineWidth / raster.unitsPerPixel)), 1,
                       raster.pixelSize / 3);
    return raster;
}

void TextRenderer::glyphsOf(const Text& text, float pixelsPerUnit, std::vector<GlyphKey>& out) {
    if (text.text.empty() || !(text.fontSize > 0)) return;
    const Raster raster = rasterOf(text, pixelsPerUnit);
    const auto add = [&](char32_t cp) {
        // The fill glyph always has outline 0, and an outlined text needs a second key for the
        // same character. Repeated characters give repeated keys.
        out.push_back({text.bold, raster.pixelSize, 0, cp});
        if (raster.outline > 0) out.push_back({text.bold, raster.pixelSize, raster.outline, cp});
    };
    bool digits = false;
    for (size_t i = 0; i < text.text.size();) {
        const char32_t cp = nextCodepoint(text.text, i);
        if (cp < 0x20) continue;
        add(cp);
        digits = digits || (cp >= U'0' && cp <= U'9');
    }
    if (digits)
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) add(digit);
}

bool TextRenderer::prepare(const GlyphKey& key) {
    GlyphAtlas& holder = atlas(key.bold, key.pixelSize, key.outline);
    // Comparing the atlas's count before and after shows whether the call had to rasterise, so
    // preparing the same key again returns false.
    const long before = holder.rasterisations();
    holder.glyph(holder.face().drawable(key.codepoint));
    return holder.rasterisations() != before;
}

Vec2 TextRenderer::measure(std::string_view text, float fontSize, bool bold) {
    if (text.empty() || !(fontSize > 0)) return {0, 0};
    // Sized as if one canvas unit were one pixel, whatever scale the text is later shown at.
    const int pixelSize = rasterSizeFor(fontSize);
    const FontFace& face = atlas(bold, pixelSize, 0).face();
    const float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    float widest = 0;
    int lines = 0;
    // The <= gives a trailing newline its own empty line: "a\n" counts as two lines, the same
    // number layout gets by counting newlines and adding one.
    for (size_t start = 0; start <= text.size(); ++lines) {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, lineWidth(face, text.substr(start, end - start)));
        start = end + 1;
    }
    return Vec2(widest, static_cast<float>(lines * face.lineSkip())) * unitsPerPixel;
}

void TextRenderer::layout(const Text& text, Vec2 rectMin, Vec2 rectSize, float pixelsPerUnit,
                          GlyphQuads& outline, GlyphQuads& fill) {
    // Cleared ahead of the early returns, so reused buffers cannot carry an earlier text's glyphs
    // when this one has nothing to draw.
    outline.texture = fill.texture = nullptr;
    outline.vertices.clear();
    fill.vertices.clear();
    const auto fontSize = static_cast<float>(text.fontSize);
    if (text.text.empty() || !(fontSize > 0)) return;

    const Raster raster = rasterOf(text, pixelsPerUnit);
    GlyphAtlas& fillAtlas = atlas(text.bold, raster.pixelSize, 0);
    const FontFace& face = fillAtlas.face();
    if (!face.valid()) return;
    const float unitsPerPixel = raster.unitsPerPixel;
    GlyphAtlas* outlineAtlas = nullptr;
    if (raster.outline > 0) {
        outlineAtlas = &atlas(text.bold, raster.pixelSize, raster.outline);
        outline.texture = &outlineAtlas->texture();
    }
    fill.texture = &fillAtlas.texture();

    const std::string_view all = text.text;
    const auto lines = static_cast<float>(std::count(all.begin(), all.end(), '\n') + 1);
    const float lineHeight = static_cast<float>(face.lineSkip()) * unitsPerPixel;
    // Centres the block with y up. Two lines of height 50 in a rectangle from y 0 to 200 put the
    // top at 150; with an ascent of 40 the baselines fall at 110 and 60.
    const float top = rectMin.y + rectSize.y * 0.5f + lines * lineHeight * 0.5f;
    float baseline = top - static_cast<float>(face.ascent()) * unitsPerPixel;
    for (size_t start = 0; start <= all.size(); baseline -= lineHeight) {
        const size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        const float width = lineWidth(face, line) * unitsPerPixel;
        float x = rectMin.x;
        // A line wider than the rectangle makes the offset negative, so centred text overhangs
        // both sides equally and right-aligned text overhangs on the left.
        if (text.align == Text::Align::Center) x += (rectSize.x - width) * 0.5f;
        if (text.align == Text::Align::Right) x += rectSize.x - width;
        forEachGlyph(face, line, [&](char32_t cp, float pen) {
            const Vec2 origin(x + pen * unitsPerPixel, baseline);
            if (outlineAtlas) appendGlyph(outlineAtlas->glyph(cp), origin, unitsPerPixel, outline);
            appendGlyph(fillAtlas.glyph(cp), origin, unitsPerPixel, fill);
        });
    }
}

}  // namespace eng
