#pragma once

#include <array>
#include <memory>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace ruzar {

// The scenery's shared material samples a palette: a 4 x 4 grid of flat colour cells. Models pin
// each part's uvs to the centre of one cell, so swapping the palette texture (one per beach
// environment) recolours every decoration, floaty and end piece at once. Swatches fill the grid
// row by row, four to a row.
enum class Swatch {
    Red,
    Orange,
    Yellow,
    Green,
    Teal,
    Blue,
    Purple,
    Pink,
    White,
    Cream,
    Wood,
    Bark,
    Sand,
    Leaf,
    LeafDark,
    Metal,
};
inline constexpr int kSwatchCount = 16;
inline constexpr int kPaletteGrid = 4;   // cells per side
inline constexpr int kPaletteCell = 16;  // pixels per cell side

// Centre of the swatch's cell in texture coordinates (v = 0 the top row).
eng::Vec2 swatchUv(Swatch swatch);

// The six palettes, in environment order: t_normal, t_orange, t_dark, t_pink, t_ice, t_blue.
enum class PaletteTheme { Normal, Orange, Dark, Pink, Ice, Blue };
inline constexpr int kPaletteThemes = 6;

std::shared_ptr<eng::Texture> makeObjectPalette(PaletteTheme theme);

}  // namespace ruzar
