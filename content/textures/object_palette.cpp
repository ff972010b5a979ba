#include "content/textures/object_palette.h"

#include <vector>

#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr std::array<uint32_t, kSwatchCount> kBase = {
    0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A,  // red, orange, yellow, green
    0x4FD8C4, 0x5CB3FA, 0xB197FC, 0xF783AC,  // teal, blue, purple, pink
    0xFFFFFF, 0xFFF1CF, 0xDDA35F, 0x9C6B45,  // white, cream, wood, bark
    0xF6DDA4, 0x69DB7C, 0x2F9E44, 0xB8C2CC,  // sand, leaf, dark leaf, metal
};

// Each beach lights its palette its own way: a tint mixed in, then a brightness. The swatches
// that cover the most of the scenery (the islands' sand, white paint, leaves, wood) are picked
// by hand, so each beach reads as its own place at a glance: golden noon, sunset, night,
// candy, snow and deep sea.
struct Pick {
    Swatch swatch;
    uint32_t rgb;
};
struct Look {
    uint32_t tint;
    float amount;
    float brightness;
    float desaturate;
    std::vector<Pick> picks;  // by hand, over the lit colour
};
const std::array<Look, kPaletteThemes> kLooks = {{
    // normal: the base palette as painted
    {0xFFFFFF, 0.0f, 1.0f, 0.0f, {}},
    // orange: a sunset, peach sand and warm paint
    {0xFF8C42,
     0.35f,
     1.0f,
     0.0f,
     {{{Swatch::Sand, 0xFFB07A},
       {Swatch::White, 0xFFDDBE},
       {Swatch::Cream, 0xFFC98F},
       {Swatch::Leaf, 0xB9C244},
       {Swatch::LeafDark, 0x7A8A2A},
       {Swatch::Blue, 0x8A7FE0}}}},
    // dark: night, moonlit grey-blue sand and glowing lanterns
    {0x1E2E5C,
     0.45f,
     0.72f,
     0.0f,
     {{{Swatch::Sand, 0x4A5470},
       {Swatch::White, 0x9FB2D9},
       {Swatch::Cream, 0x7C88A6},
       {Swatch::Yellow, 0xFFE066},
       {Swatch::Red, 0xFF4D6D},
       {Swatch::Teal, 0x3FE0C8}}}},
    // pink: candy, rose sand and mint leaves
    {0xFF8AC0,
     0.40f,
     1.0f,
     0.0f,
     {{{Swatch::Sand, 0xFFBFD8},
       {Swatch::White, 0xFFE8F3},
       {Swatch::Cream, 0xFFD2E6},
       {Swatch::Leaf, 0x8CF0C0},
       {Swatch::LeafDark, 0x3CC990},
       {Swatch::Wood, 0xE89AB0}}}},
    // ice: snow for sand, frosted leaves and pale wood
    {0xCFEFFF,
     0.45f,
     1.0f,
     0.6f,
     {{{Swatch::Sand, 0xF2FAFF},
       {Swatch::White, 0xFFFFFF},
       {Swatch::Cream, 0xDDEFF8},
       {Swatch::Leaf, 0xA8DDE0},
       {Swatch::LeafDark, 0x5FA8B0},
       {Swatch::Wood, 0xB8C8D4}}}},
    // blue: deep sea, blue sand and teal leaves
    {0x3D7BFF,
     0.40f,
     1.0f,
     0.0f,
     {{{Swatch::Sand, 0xA9C8F5},
       {Swatch::White, 0xD6E6FF},
       {Swatch::Cream, 0xBFD4F5},
       {Swatch::Leaf, 0x35C9B4},
       {Swatch::LeafDark, 0x1A8C8A},
       {Swatch::Wood, 0x9AA8D8}}}},
}};

eng::Color themed(Swatch swatch, PaletteTheme theme) {
    const Look& look = kLooks[static_cast<size_t>(theme)];
    for (const Pick& pick : look.picks)
        if (pick.swatch == swatch) return hex(pick.rgb);
    eng::Color c = hex(kBase[static_cast<size_t>(swatch)]);
    const float grey = (c.r + c.g + c.b) / 3.0f;
    c = mix(c, {grey, grey, grey, 1}, look.desaturate);
    c = mix(c, hex(look.tint), look.amount);
    return shade(c, look.brightness);
}

}  // namespace

eng::Vec2 swatchUv(Swatch swatch) {
    const int i = static_cast<int>(swatch);
    return {(static_cast<float>(i % kPaletteGrid) + 0.5f) / kPaletteGrid,
            (static_cast<float>(i / kPaletteGrid) + 0.5f) / kPaletteGrid};
}

std::shared_ptr<eng::Texture> makeObjectPalette(PaletteTheme theme) {
    constexpr const char* kNames[kPaletteThemes] = {"t_normal", "t_orange", "t_dark",
                                                    "t_pink",   "t_ice",    "t_blue"};
    const int size = kPaletteGrid * kPaletteCell;
    auto texture =
        paintTexture(kNames[static_cast<size_t>(theme)], size, size, [=](float u, float v) {
            const int cell = static_cast<int>(v * kPaletteGrid) * kPaletteGrid +
                             static_cast<int>(u * kPaletteGrid);
            return themed(static_cast<Swatch>(cell), theme);
        });
    // Flat cells sampled at their centres: nearest filtering keeps each colour exact.
    texture->smooth = false;
    texture->repeat = false;
    return texture;
}

}  // namespace ruzar
