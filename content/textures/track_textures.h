#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// The track's tiling textures. Each repeats seamlessly over its full 0..1 square; the material's
// textureScale says how many repeats a piece shows (a unit piece scaled to W x L needs
// (W, L) / kTrackTile for the tile size it was drawn for).
inline constexpr float kTrackTile =
    6.0f;  // world units one tile of sand or water is meant to cover

// The ground of each beach: wind ripples and grains in the beach's own sand (or snow), meant for
// the ground as it is (coloured, not a mask).
enum class Sand { Golden, Apricot, Moonlit, Sugar, Snow, Seabed };
inline constexpr int kSandKinds = 6;
std::shared_ptr<eng::Texture> makeSandTexture(Sand sand);
// Light ripples on near-white, so the water material's colour tints it.
std::shared_ptr<eng::Texture> makeWaterTexture();
// Four pale planks along u, with gaps, grain and nails; the bridge colour tints it.
std::shared_ptr<eng::Texture> makeWoodPlankTexture();
// A dashed white line along v, soft at its edges; the marking colour tints it.
std::shared_ptr<eng::Texture> makeMarkingTexture();
// The bonus stage's own floor: lilac and white checker tiles with soft grout.
std::shared_ptr<eng::Texture> makeBonusLineGroundTexture();

}  // namespace ruzar
