/*
 * Paints the walls, roof and trim of a house in one of the colour sets. makeHouseTextures() picks
 * a row of kStyles and a seed, and each of the three painters turns them into a function of u and
 * v that yields a pixel's colour. Patterns are built as a base colour multiplied by shading
 * factors: seams, then grain or a tone per shingle.
 */
#include "content/textures/house_textures.h"

#include <cmath>

#include "content/textures/noise.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr int kSize = 64;

enum class WallPattern { WideStripes, Boards, ThinStripes };

struct HouseStyle {
    const char* name;
    uint32_t paint;  // the set's colour
    uint32_t roof;
    uint32_t door;
    WallPattern pattern;
};

// Indexed by the value of HouseColour, so the rows must stay in the order of that enum.
constexpr HouseStyle kStyles[kHouseSets] = {
    {"red", 0xFF6F6F, 0xD9484A, 0x5CB3FA, WallPattern::WideStripes},
    {"orange", 0xFFA552, 0xC8703A, 0x4FD8C4, WallPattern::Boards},
    {"yellow", 0xFFDD5C, 0x5CB3FA, 0xFF6F6F, WallPattern::ThinStripes},
    {"lila", 0xC3A6FF, 0x8A63D2, 0xFFDD5C, WallPattern::WideStripes},
};

const eng::Color kWhite = hex(0xFFFDF7);

// Fine noise that keeps painted wood from looking like plastic.
float woodGrain(float u, float v, uint32_t seed) {
    // Sixteen cells along v against two along u stretch the noise into streaks that run along u.
    return fractalNoise(u * 2, v * 16, 2, 16, 3, seed);
}

std::shared_ptr<eng::Texture> walls(const HouseStyle& s, uint32_t seed) {
    const eng::Color paint = hex(s.paint);
    return paintTexture(std::string("house_walls_") + s.name, kSize, kSize, [=](float u, float v) {
        eng::Color c = paint;
        float seam = 1;  // 0 on the line between two boards or stripes
        switch (s.pattern) {
            case WallPattern::WideStripes: {
                const float x = u * 4;
                // Four stripes, an even number, so paint meets white where the texture repeats.
                c = static_cast<int>(x) % 2 == 0 ? paint : kWhite;
                seam = std::fabs(x - std::round(x));
                break;
            }
            case WallPattern::ThinStripes: {
                const float x = u * 8;
                c = static_cast<int>(x) % 2 == 0 ? paint : kWhite;
                // Doubling the distance halves the dark line relative to its stripe: it ends 0.04
                // of a stripe from the seam instead of 0.08.
                seam = std::fabs(x - std::round(x)) * 2;
                break;
            }
            case WallPattern::Boards: {
                // Horizontal clapboards: each board shades from its top lip down.
                const float y = v * 6;
                const float f = y - std::floor(y);
                c = shade(paint, 0.92f + 0.1f * f);
                // Distance to the nearer edge of the board, so the seam darkens both sides of the
                // joint.
                seam = std::min(f, 1 - f);
                break;
            }
        }
        // A seam starts at 75% brightness and is back to full at a distance of 0.08.
        c = shade(c, 0.75f + 0.25f * smoothstep(0.0f, 0.08f, seam));
        return shade(c, 0.93f + 0.07f * woodGrain(u, v, seed));
    });
}

std::shared_ptr<eng::Texture> roof(const HouseStyle& s, uint32_t seed) {
    const eng::Color tile = hex(s.roof);
    return paintTexture(std::string("house_roof_") + s.name, kSize, kSize, [=](float u, float v) {
        // Rows of rounded shingles, every other row shifted by half a shingle.
        const float y = v * 8;
        const int row = static_cast<int>(y);
        const float fy = y - static_cast<float>(row);
        // In a shifted row x runs past 8: u = 0.97 gives 8.26, which belongs to the same shingle
        // as u = 0.03 with 0.74.
        float x = u * 8 + (row % 2 == 0 ? 0.0f : 0.5f);
        const float fx = x - std::floor(x);
        // Down to fy = 0.45 only the sideways distance counts, giving straight sides; below that
        // both count, which rounds the lower corners. A bottom corner reaches about 1.27 and gets
        // the darkest tone, while the middle stays at full brightness.
        const float rounded = std::hypot((fx - 0.5f) * 1.6f, std::max(fy - 0.45f, 0.0f) * 1.8f);
        float k = 0.72f + 0.28f * (1 - smoothstep(0.6f, 1.0f, rounded));
        k *= 0.85f + 0.15f * fy;
        // Shingles are numbered round the tile, so the one cut by the wrap keeps its tone.
        k *= 0.92f + 0.16f * latticeHash(static_cast<int>(std::floor(x)) % 8, row, seed);
        return shade(tile, k);
    });
}

std::shared_ptr<eng::Texture> trim(const HouseStyle& s, uint32_t seed) {
    const eng::Color door = hex(s.door), glass = hex(0xBDE6FF), deck = hex(0xDDB27A);
    return paintTexture(std::string("house_trim_") + s.name, kSize, kSize, [=](float u, float v) {
        // The cells lie side by side along u, in the order of TrimCell. `fu` runs 0 to 1 within a
        // cell, and `rim` is the distance to its nearest edge.
        const int cell = static_cast<int>(u * kTrimCells);
        const float fu = u * kTrimCells - static_cast<float>(cell);
        const float rim = std::min(std::min(fu, 1 - fu), std::min(v, 1 - v));
        switch (static_cast<TrimCell>(cell)) {
            case TrimCell::Frame:
                return shade(kWhite, 0.9f + 0.1f * woodGrain(u, v, seed));
            case TrimCell::Window: {
                // Glass with a frame, a cross of glazing bars and a diagonal glint.
                const bool bar =
                    rim < 0.1f || std::fabs(fu - 0.5f) < 0.04f || std::fabs(v - 0.5f) < 0.04f;
                if (bar) return kWhite;
                // Falling edges make this 1 on the diagonal fu = v + 0.1 and 0 from a distance of
                // 0.08.
                const float glint = smoothstep(0.08f, 0.0f, std::fabs(fu - v - 0.1f));
                return mix(shade(glass, 0.85f + 0.15f * (1 - v)), kWhite, glint * 0.7f);
            }
            case TrimCell::Door: {
                // Two raised panels, top and bottom, on the door's colour.
                const float pu = std::fabs(fu - 0.5f), pv = std::fabs(std::fabs(v - 0.5f) - 0.24f);
                // `pv` is measured from v = 0.26 or 0.74, whichever is nearer, so one test gives
                // both panels: v 0.08 to 0.44 and 0.56 to 0.92.
                const float panel = pu < 0.3f && pv < 0.18f ? 1.0f : 0.0f;
                eng::Color c = shade(door, 0.9f + 0.1f * panel);
                if (rim < 0.08f) c = kWhite;
                // Halving the v offset makes the knob twice as long in v as in `fu`. It is tested
                // last, so it lies over panel and frame.
                const float knob = std::hypot(fu - 0.8f, (v - 0.5f) * 0.5f);
                return knob < 0.05f ? hex(0xF2C94C) : c;
            }
            // Sharing the default gives planks to a cell with no case of its own, so each path
            // returns a colour.
            case TrimCell::Deck:
            default: {
                const float y = v * 4;
                const float f = y - std::floor(y);
                const float k = 0.8f + 0.2f * smoothstep(0.0f, 0.1f, std::min(f, 1 - f));
                return shade(deck, k * (0.9f + 0.1f * woodGrain(u, v, seed)));
            }
        }
    });
}

}  // namespace

HouseTextureSet makeHouseTextures(HouseColour colour) {
    const HouseStyle& s = kStyles[static_cast<size_t>(colour)];
    // Three seeds per colour keep the noise of walls, roof and trim distinct: value 0 uses 70 to
    // 72, value 1 uses 73 to 75.
    const uint32_t seed = 70 + static_cast<uint32_t>(colour) * 3;
    return {walls(s, seed), roof(s, seed + 1), trim(s, seed + 2)};
}

}  // namespace ruzar
