/*
 * Paints the tree materials, one texture per season for each material. makeTreeTextures pairs a
 * row of kSeasons with a seed and defers to needles, leaves or wood, which blend the season's dark
 * and light colours by tiling noise and then lay dabs over them.
 */
#include "content/textures/tree_textures.h"

#include <cmath>
#include <string>

#include "content/textures/noise.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr int kSize = 64;

struct Season {
    const char* name;
    uint32_t needleDark, needleLight;
    uint32_t leafDark, leafLight;
    uint32_t bark, floorDark, floorLight;
    uint32_t sprinkle;  // blossoms, berries or snow dabbed over the leaves
    float sprinkleAmount;
    float frost;  // snow caught in the bark's furrows
};

// A row's position is the tree index used in every TreeTextureSet, so reordering the rows changes
// which tree gets which look.
constexpr Season kSeasons[kTreeSeasons] = {
    {"autumn", 0x6E8B3D, 0xA9C25A, 0xE8590C, 0xFFB347, 0x8D5A3B, 0xC2703D, 0xF2A65A, 0xFFE066,
     0.10f, 0.0f},
    {"dusk", 0x1F5F56, 0x3C8F7C, 0x23715F, 0x4FB38F, 0x5E4636, 0x2F5D50, 0x4E8C6E, 0x9BE3C8, 0.05f,
     0.0f},
    {"blossom", 0x2F8F5B, 0x6BCB77, 0xF06595, 0xFFB3D1, 0x7A4E52, 0x7BC47F, 0xB6E3A8, 0xFFFFFF,
     0.18f, 0.0f},
    {"summer", 0x2B8A3E, 0x69DB7C, 0x37B24D, 0x8CE99A, 0x8D5A3B, 0x5CB85C, 0x9BE08A, 0xFFF3A0,
     0.04f, 0.0f},
    {"snow", 0x3D6B63, 0x7FA79B, 0x8FB7B0, 0xD8F0F0, 0x7D6A5E, 0xDCEBF5, 0xFFFFFF, 0xFFFFFF, 0.35f,
     0.7f},
};

// Round dabs on a jittered grid, one in each of a share `keep` of the cells: the look of
// clustered leaves, berries or snow. 1 at a dab's middle, 0 between dabs.
float dabs(float u, float v, int cells, uint32_t seed, float keep) {
    // From here on distances are in cells, so a dab's size shrinks as `cells` grows.
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // Starting at 1, beyond the 0.45 fade radius, yields 0 when no neighbouring cell holds a dab.
    float best = 1.0f;
    // A dab's centre stays inside its own cell, so one outside this 3 x 3 block is at least a
    // whole cell away and cannot reach the pixel.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Wrapping only the hash coordinates makes the edges tile: with 8 cells, column -1
            // hashes as 7 but keeps its position at -1. The extra + cells is needed because %
            // keeps the sign in C++.
            const int cx = ((ix + dx) % cells + cells) % cells,
                      cy = ((iy + dy) % cells + cells) % cells;
            if (latticeHash(cx, cy, seed + 2) >= keep) continue;
            const float px = static_cast<float>(ix + dx) + latticeHash(cx, cy, seed);
            const float py = static_cast<float>(iy + dy) + latticeHash(cx, cy, seed + 1);
            best = std::min(best, std::hypot(x - px, y - py));
        }
    }
    return 1 - smoothstep(0.15f, 0.45f, best);
}

eng::Color needles(const Season& s, float u, float v, uint32_t seed) {
    // Streaks along v read as bunches of needles.
    const float streak = fractalNoise(u * 16, v * 3, 16, 3, 3, seed);
    eng::Color c = mix(hex(s.needleDark), hex(s.needleLight), smoothstep(0.3f, 0.75f, streak));
    // The doubled amount is the share of cells with a dab: blossom's 0.18 fills about 36% of them.
    return mix(c, hex(s.sprinkle), dabs(u, v, 8, seed + 5, s.sprinkleAmount * 2));
}

eng::Color leaves(const Season& s, float u, float v, uint32_t seed) {
    const float clumps = fractalNoise(u * 4, v * 4, 4, 3, seed);
    eng::Color c = mix(hex(s.leafDark), hex(s.leafLight), smoothstep(0.35f, 0.7f, clumps));
    // Keeping every cell (the hash is below 1) gives an even layer of faint leaf highlights under
    // the sparser sprinkles.
    c = mix(c, hex(s.leafLight), dabs(u, v, 6, seed + 3, 1.0f) * 0.35f);
    return mix(c, hex(s.sprinkle), dabs(u, v, 10, seed + 5, s.sprinkleAmount * 2));
}

eng::Color wood(const Season& s, float u, float v, uint32_t seed) {
    // Each half tiles on its own, so a model can repeat a region across several faces.
    if (u < kBarkU1) {
        const float lu = (u - kBarkU0) / (kBarkU1 - kBarkU0);
        const float furrow = fractalNoise(lu * 8, v * 2, 8, 2, 3, seed);  // vertical furrows
        const eng::Color c = shade(hex(s.bark), 0.75f + 0.4f * furrow);
        // Frost borrows floorLight as its snow colour, so changing that colour also changes the
        // bark of a season with frost; at frost 0 the bark is left as it is.
        return mix(c, hex(s.floorLight), s.frost * smoothstep(0.55f, 0.8f, furrow));
    }
    const float lu = (u - kFloorU0) / (kFloorU1 - kFloorU0);
    const float patches = fractalNoise(lu * 4, v * 4, 4, 3, seed + 9);
    const eng::Color c = mix(hex(s.floorDark), hex(s.floorLight), smoothstep(0.3f, 0.7f, patches));
    // Here sprinkleAmount is the dabs' opacity rather than their share: every cell has one, and
    // snow's show at 0.35.
    return mix(c, hex(s.sprinkle), dabs(lu, v, 6, seed + 10, 1.0f) * s.sprinkleAmount);
}

}  // namespace

TreeTextureSet makeTreeTextures(TreeMaterial material) {
    constexpr const char* kMaterialNames[kTreeMaterials] = {"needles", "leaves", "wood"};
    TreeTextureSet set;
    for (int i = 0; i < kTreeSeasons; ++i) {
        const Season& s = kSeasons[i];
        // The seed depends only on season and material, so repainting gives the same pattern;
        // season 2 starts from 134 before the material's offset.
        const uint32_t seed =
            100 + static_cast<uint32_t>(i) * 17 + static_cast<uint32_t>(material) * 5;
        const std::string name =
            std::string("tree_") + kMaterialNames[static_cast<size_t>(material)] + "_" + s.name;
        // Capturing by value copies the Season behind s along with the seed, so painting still
        // works after this loop has ended.
        set[static_cast<size_t>(i)] = paintTexture(name, kSize, kSize, [=](float u, float v) {
            switch (material) {
                case TreeMaterial::Needles:
                    return needles(s, u, v, seed);
                case TreeMaterial::Leaves:
                    return leaves(s, u, v, seed);
                case TreeMaterial::Wood:
                default:
                    return wood(s, u, v, seed);
            }
        });
    }
    return set;
}

}  // namespace ruzar
