#include "content/textures/object_palette.h"

#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr std::array<uint32_t, kSwatchCount> kBase = {
    0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A,  // red, orange, yellow, green
    0x4FD8C4, 0x5CB3FA, 0xB197FC, 0xF783AC,  // teal, blue, purple, pink
    0xFFFFFF, 0xFFF1CF, 0xDDA35F, 0x9C6B45,  // white, cream, wood, bark
    0xF6DDA4, 0x69DB7C, 0x2F9E44, 0xB8C2CC,  // sand, leaf, dark leaf, metal
};

// Each beach leans its palette towards its own light: a tint mixed in, then a brightness.
struct Look {
    uint32_t tint;
    float amount;
    float brightness;
    float desaturate;
};
constexpr std::array<Look, kPaletteThemes> kLooks = {{
    {0xFFFFFF, 0.0f, 1.0f, 0.0f},    // normal
    {0xFFA860, 0.30f, 1.0f, 0.0f},   // orange: late afternoon
    {0x2B6F66, 0.22f, 0.78f, 0.0f},  // dark: deep lagoon
    {0xFF9CC8, 0.30f, 1.0f, 0.0f},   // pink
    {0xDDF3FF, 0.35f, 1.0f, 0.55f},  // ice: pale and cool
    {0x6FA8FF, 0.28f, 1.0f, 0.0f},   // blue
}};

eng::Color themed(Swatch swatch, PaletteTheme theme) {
    const Look& look = kLooks[static_cast<size_t>(theme)];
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
        paintTexture(kNames[static_cast<size_t>(theme)], size, size, [&](float u, float v) {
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
