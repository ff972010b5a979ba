#pragma once

#include <array>
#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// The three tree materials, each with one texture per season of the forest, indexed by the tree
// index 0..4 that a beach environment picks: autumn, dusk, blossom, summer, snow.
//   material 1: pine needles; material 2: broad leaves and palm fronds;
//   material 3: wood, bark in the left half of u and the forest floor in the right half.
enum class TreeMaterial { Needles, Leaves, Wood };
inline constexpr int kTreeMaterials = 3;
inline constexpr int kTreeSeasons = 5;
using TreeTextureSet = std::array<std::shared_ptr<eng::Texture>, kTreeSeasons>;

TreeTextureSet makeTreeTextures(TreeMaterial material);

// Where the wood texture keeps its two regions, for the models' uvs.
inline constexpr float kBarkU0 = 0.0f, kBarkU1 = 0.5f, kFloorU0 = 0.5f, kFloorU1 = 1.0f;

}  // namespace ruzar
