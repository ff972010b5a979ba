/*
 * Paints the six machine liveries as functions from texture coordinates to a colour. Each one
 * measures d, the distance from the middle row v = 0.5, and picks its band from it, testing the
 * distances in order so that the first match wins. makeLiveryTexture looks the function up by skin
 * and hands it to paintTexture, which calls it for each pixel when the texture is painted.
 */
#include "content/textures/livery_textures.h"

#include <cmath>
#include <numbers>

#include "content/textures/classic_paint.h"
#include "content/textures/noise.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

constexpr int kSize = 64;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

eng::Color classic(float u, float v) {
    const eng::Color yellow = hex(kClassicYellow), black = hex(kClassicStripe);
    const float d = std::fabs(v - 0.5f);
    // The yellow lightens from 0.96 at the band's edge to full strength at d = 0.5, the top and
    // bottom rows.
    if (d > 0.1f) return shade(yellow, 0.96f + 0.04f * smoothstep(0.1f, 0.5f, d));
    // A band of diagonal hazard stripes with a thin dark rim.
    if (d > 0.08f) return black;
    // Six whole stripe periods fit across u, so the pattern meets itself where u = 1 joins u = 0.
    const float diagonal = u * 6 + v * 6;
    return diagonal - std::floor(diagonal) < 0.5f ? yellow : black;
}

eng::Color rescue(float, float v) {
    const eng::Color red = hex(0xFA5252), white = hex(0xFFF9F9);
    const float d = std::fabs(v - 0.5f);
    // On 64 rows this gives four red rows inside a band of sixteen.
    if (d < 0.025f) return red;
    return d < 0.12f ? white : red;
}

eng::Color police(float u, float v) {
    const eng::Color white = hex(0xF8F9FA), blue = hex(0x1C7ED6), light = hex(0x74C0FC);
    const float d = std::fabs(v - 0.5f);
    if (d > 0.17f) return white;
    if (d > 0.15f) return light;
    if (d > 0.06f) return blue;
    // A chequered strip along the middle of the band.
    const int cu = static_cast<int>(u * 8), cv = v < 0.5f ? 0 : 1;
    return (cu + cv) % 2 == 0 ? white : blue;
}

eng::Color iceCream(float u, float v) {
    const eng::Color pink = hex(0xFFB8D9), mint = hex(0xB2F2D4), cream = hex(0xFFF3D6);
    // Three whole waves across u make the scoop edges wavy and still let them join at the seam.
    const float d = std::fabs(v - 0.5f) + 0.03f * std::sin(u * kTau * 3);
    if (d > 0.3f) return pink;
    if (d > 0.13f) return mint;
    // Sprinkles scattered over the cream.
    const int cx = static_cast<int>(u * 12), cy = static_cast<int>(v * 12);
    const float h = latticeHash(cx, cy, 81);
    const float fx = u * 12 - static_cast<float>(cx) - 0.5f,
                fy = v * 12 - static_cast<float>(cy) - 0.5f;
    // fx and fy run from the cell's centre, so the two limits cut a short diagonal dash: the first
    // its thickness, the second its length.
    if (h > 0.4f && std::fabs(fx * 0.7f + fy * 0.7f) < 0.12f && std::fabs(fx - fy) < 0.5f) {
        const uint32_t colours[4] = {0xFF6B6B, 0x5CB3FA, 0xFFE066, 0x8CE99A};
        // Here h is above 0.4, so h * 10 truncates to 4..9 and the remainder picks 0, 1, 2, 3, 0,
        // 1: the first two colours come up more often.
        return hex(colours[static_cast<int>(h * 10) % 4]);
    }
    return cream;
}

eng::Color zebra(float u, float v) {
    const float d = std::fabs(v - 0.5f);
    // Noise and sine both take d rather than v, which mirrors the stripes about the middle.
    const float wobble = 0.18f * std::sin(d * kTau * 2) + 0.25f * valueNoise(u * 4, d * 4, 4, 91);
    const float stripe = std::sin((u * 5 + wobble) * kTau);
    return stripe > 0.25f ? hex(0x212529) : hex(0xFAFAFA);
}

eng::Color gold(float u, float v) {
    const eng::Color deep = hex(0xD9981A), bright = hex(0xFFE27A), glint = hex(0xFFFBEA);
    const float d = std::fabs(v - 0.5f);
    eng::Color c = mix(deep, bright, 0.5f + 0.5f * std::cos(d * kTau * 2));
    // A few four-pointed sparkles.
    const int cx = static_cast<int>(u * 4), cy = static_cast<int>(d * 8);
    if (latticeHash(cx, cy, 95) > 0.55f) {
        const float fx = std::fabs(u * 4 - static_cast<float>(cx) - 0.5f);
        const float fy = std::fabs(d * 8 - static_cast<float>(cy) - 0.5f);
        // Two thin diamonds, one along each axis, joined by max; the value falls below 0 away from
        // the arms, hence the clamp.
        const float star = std::max(1 - (fx * 9 + fy * 1.6f), 1 - (fy * 9 + fx * 1.6f));
        c = mix(c, glint, std::clamp(star, 0.0f, 1.0f));
    }
    return c;
}

}  // namespace

std::shared_ptr<eng::Texture> makeLiveryTexture(Skin skin) {
    constexpr const char* kNames[kSkinCount] = {"classic",   "rescue", "police",
                                                "ice_cream", "zebra",  "gold"};
    // Names and painters must both stay in Skin order: Skin::Zebra is 4 and gets "livery_zebra"
    // with zebra.
    eng::Color (*const kPaint[kSkinCount])(float, float) = {classic,  rescue, police,
                                                            iceCream, zebra,  gold};
    const size_t i = static_cast<size_t>(skin);
    return paintTexture(std::string("livery_") + kNames[i], kSize, kSize, kPaint[i]);
}

}  // namespace ruzar
