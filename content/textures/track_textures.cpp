#include "content/textures/track_textures.h"

#include <cmath>
#include <numbers>

#include "content/textures/noise.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Pixel-sized speckle that tiles for any texture size (it depends on the pixel only).
float grain(float u, float v, int size, uint32_t seed) {
    return latticeHash(static_cast<int>(u * static_cast<float>(size)),
                       static_cast<int>(v * static_cast<float>(size)), seed);
}

}  // namespace

std::shared_ptr<eng::Texture> makeSandTexture(Sand sand) {
    constexpr int kSize = 128;
    // Hollows, the sand itself, the ripples' crests.
    struct Tones {
        const char* name;
        uint32_t low, base, high;
    };
    static constexpr Tones kTones[kSandKinds] = {
        {"sand_golden", 0xE9C98C, 0xF4DCA6, 0xFFF1CE},
        {"sand_apricot", 0xE3A57C, 0xEFBF95, 0xFBDDBA},
        {"sand_moonlit", 0x8E97A6, 0xA9B0BA, 0xC9CED4},
        {"sand_sugar", 0xEFA2C2, 0xF7C1D8, 0xFFE6F1},
        {"sand_snow", 0xB9CCE4, 0xE2ECF7, 0xFFFFFF},
        {"sand_seabed", 0xC9C7B0, 0xDDDCC6, 0xF2F1E2},
    };
    const Tones& t = kTones[static_cast<int>(sand)];
    const eng::Color low = hex(t.low), base = hex(t.base), high = hex(t.high);
    return paintTexture(t.name, kSize, kSize, [=](float u, float v) {
        const float patches = fractalNoise(u * 4, v * 4, 4, 4, 11);
        // Wind ripples: whole waves per tile keep the seam invisible.
        const float warp = valueNoise(u * 3, v * 3, 3, 12) * 1.4f;
        const float ripple = 0.5f + 0.5f * std::sin(kTau * (5 * v + warp));
        eng::Color c = mix(low, base, smoothstep(0.25f, 0.7f, patches));
        c = mix(c, high, smoothstep(0.55f, 1.0f, ripple) * 0.55f);
        const float g = grain(u, v, kSize, 13);
        if (g > 0.93f) c = shade(c, 0.9f);
        if (g < 0.05f) c = mix(c, high, 0.7f);
        return c;
    });
}

std::shared_ptr<eng::Texture> makeWaterTexture() {
    constexpr int kSize = 128;
    return paintTexture("water", kSize, kSize, [](float u, float v) {
        // Ridged noise draws the bright lines of light on a wavy surface.
        auto ridge = [&](float scale, int period, uint32_t seed) {
            const float n = fractalNoise(u * scale, v * scale, period, 3, seed);
            return std::pow(1.0f - std::fabs(2 * n - 1), 5.0f);
        };
        const float light = std::max(ridge(4, 4, 21), ridge(6, 6, 22) * 0.7f);
        const float depth = fractalNoise(u * 2, v * 2, 2, 2, 23);
        const float k = 0.74f + 0.08f * depth + 0.26f * light;
        return eng::Color{k * 0.97f, k, k, 1};
    });
}

std::shared_ptr<eng::Texture> makeWoodPlankTexture() {
    constexpr int kSize = 128;
    constexpr int kPlanks = 4;
    return paintTexture("wood_planks", kSize, kSize, [](float u, float v) {
        const float row = v * kPlanks;
        const int plank = static_cast<int>(row);
        const float across = row - static_cast<float>(plank);  // 0..1 over the plank's width
        // Each plank has its own tone and a butt joint at its own place along u.
        const float tone = 0.84f + 0.12f * latticeHash(plank, 0, 31);
        const float joint = latticeHash(plank, 1, 31);
        float along = u - joint;
        along -= std::floor(along);
        const float grainLines = fractalNoise(u * 2, v * 32, 2, 32, 3, 32);
        float k = tone * (0.9f + 0.14f * grainLines);
        // Bevelled edges and the dark gap between planks.
        const float edge = std::min(across, 1 - across);
        k *= 0.55f + 0.45f * smoothstep(0.0f, 0.09f, edge);
        const float jointDistance = std::min(along, 1 - along) * kSize;
        k *= 0.6f + 0.4f * smoothstep(0.5f, 2.0f, jointDistance);
        // A pair of nails beside each joint.
        const float nailU = std::min(std::fabs(along - 0.035f), std::fabs(along - 0.965f)) * kSize;
        const float nailV =
            std::min(std::fabs(across - 0.28f), std::fabs(across - 0.72f)) * kSize / kPlanks;
        if (nailU * nailU + nailV * nailV < 2.2f) k *= 0.55f;
        return eng::Color{k, k * 0.95f, k * 0.88f, 1};
    });
}

std::shared_ptr<eng::Texture> makeMarkingTexture() {
    constexpr int kSize = 64;
    return paintTexture("marking", kSize, kSize, [](float u, float v) {
        // One dash and one gap per tile along v; the edges across u fall off softly.
        const float dash = smoothstep(0.0f, 0.06f, v) * (1 - smoothstep(0.62f, 0.68f, v));
        const float edge = smoothstep(0.0f, 0.18f, std::min(u, 1 - u));
        const float k = (0.62f + 0.38f * dash) * (0.8f + 0.2f * edge) *
                        (0.96f + 0.04f * grain(u, v, kSize, 41));
        return eng::Color{k, k, k, 1};
    });
}

std::shared_ptr<eng::Texture> makeBonusLineGroundTexture() {
    constexpr int kSize = 128;
    constexpr int kTiles = 4;
    const eng::Color lilac = hex(0xC9B5FF), pearl = hex(0xFFF3FB), grout = hex(0x9C86E0);
    return paintTexture("bonus_line_ground", kSize, kSize, [=](float u, float v) {
        const float tu = u * kTiles, tv = v * kTiles;
        const int iu = static_cast<int>(tu), iv = static_cast<int>(tv);
        const float fu = tu - static_cast<float>(iu), fv = tv - static_cast<float>(iv);
        eng::Color c = (iu + iv) % 2 == 0 ? lilac : pearl;
        // A soft highlight in each tile's upper corner and grout around it.
        c = mix(c, pearl, 0.25f * (1 - smoothstep(0.0f, 0.6f, std::hypot(fu - 0.3f, fv - 0.3f))));
        const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
        c = mix(grout, c, smoothstep(0.02f, 0.07f, edge));
        return shade(c, 0.97f + 0.03f * fractalNoise(u * 8, v * 8, 8, 2, 51));
    });
}

}  // namespace ruzar
