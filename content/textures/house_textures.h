#pragma once

#include <array>
#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// A house texture set gives the three house materials their textures: element 0 the walls,
// element 1 the roof, element 2 the trim (frames, windows, door and deck).
enum class HouseColour { Red, Orange, Yellow, Lila };
inline constexpr int kHouseSets = 4;
inline constexpr int kHouseTexturesPerSet = 3;
using HouseTextureSet = std::array<std::shared_ptr<eng::Texture>, kHouseTexturesPerSet>;

HouseTextureSet makeHouseTextures(HouseColour colour);

// The trim texture is four columns along u; house models map each trim part into one.
enum class TrimCell { Frame, Window, Door, Deck };
inline constexpr int kTrimCells = 4;

}  // namespace ruzar
