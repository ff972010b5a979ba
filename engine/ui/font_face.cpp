/*
 * Wraps an SDL_ttf font: the constructor opens it, the metric queries read it, and rasterise turns
 * one glyph into a cropped alpha bitmap placed relative to the pen and baseline. If the font
 * cannot be opened, the handle stays empty; the methods check for that and return zero metrics or
 * an empty bitmap.
 */
#include "engine/ui/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

struct FontFace::Handle {
    explicit Handle(TTF_Font* font) : font(font) {}
    // A copy would close the same TTF_Font twice.
    Handle(const Handle&) = delete;
    ~Handle() { TTF_CloseFont(font); }
    TTF_Font* font;
};

FontFace::FontFace(const std::string& file, int pixelSize, int outline)
    : pixelSize_(pixelSize), outline_(outline) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        log::error("cannot open font " + file + ": " + TTF_GetError());
        return;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
    font_ = std::make_unique<Handle>(font);
}

// Defined here because destroying the owned Handle needs its complete type.
FontFace::~FontFace() = default;

int FontFace::ascent() const {
    // SDL2_ttf counts the outline twice into an outlined face's ascent.
    return font_ ? TTF_FontAscent(font_->font) - 2 * outline_ : 0;
}

int FontFace::lineSkip() const {
    return font_ ? TTF_FontLineSkip(font_->font) : 0;
}

char32_t FontFace::drawable(char32_t codepoint) const {
    // Without a font the codepoint passes through unchanged; a glyph the font lacks becomes the
    // replacement character.
    if (!font_ || TTF_GlyphIsProvided32(font_->font, codepoint)) return codepoint;
    return U'\uFFFD';
}

int FontFace::advance(char32_t codepoint) const {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A nonzero result from TTF_GlyphMetrics32 means failure, which counts as no advance.
    if (!font_ || TTF_GlyphMetrics32(font_->font, codepoint, &minX, &maxX, &minY, &maxY, &advance))
        return 0;
    return advance;
}

int FontFace::kerning(char32_t previous, char32_t next) const {
    return font_ ? TTF_GetFontKerningSizeGlyphs32(font_->font, previous, next) : 0;
}

GlyphBitmap FontFace::rasterise(char32_t codepoint) const {
    GlyphBitmap bitmap;
    if (!font_) return bitmap;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font_->font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_->font, codepoint, {255, 255, 255, 255});
    if (!rendered) return bitmap;
    // This format puts alpha in the top byte of each 32-bit pixel, which the shift by 24 in
    // alphaAt relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return bitmap;

    // The rendered box starts left of the pen by the glyph's overhang and the outline, and at
    // the top of the (outlined) line.
    const int boxLeft = std::min(0, minX) - outline_;
    // Height of the box's top row above the baseline. If it is 20 and the first inked row is 5,
    // the bitmap's top becomes 15.
    const int boxTop = ascent() + outline_;
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // Keep only the inked part.
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // With no inked pixel, as for a space, x1 is still -1 and the bitmap is returned as
    // constructed.
    if (x1 >= x0) {
        // Both bounds are inclusive: x0 = 3 and x1 = 7 give a width of 5.
        bitmap.width = x1 - x0 + 1;
        bitmap.height = y1 - y0 + 1;
        bitmap.left = boxLeft + x0;
        bitmap.top = boxTop - y0;
        bitmap.alpha.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.alpha[static_cast<size_t>(y) * bitmap.width + x] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace eng
