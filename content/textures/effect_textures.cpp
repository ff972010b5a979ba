/*
 * Paints the effect textures from formulas over u and v. The two round ones fade to nothing before
 * the edge and are clamped; the crystal keeps the texture's own repeat setting.
 */
#include "content/textures/effect_textures.h"

#include <cmath>

#include "content/textures/noise.h"
#include "content/textures/texture_painter.h"

namespace ruzar {

namespace {

// Distance from the centre, 1 at the middle of each edge.
float radius(float u, float v) {
    return 2 * std::hypot(u - 0.5f, v - 0.5f);
}

std::shared_ptr<eng::Texture> clamped(std::shared_ptr<eng::Texture> t) {
    t->repeat = false;
    return t;
}

}  // namespace

std::shared_ptr<eng::Texture> makeBlobShadowTexture() {
    return clamped(paintTexture("blob_shadow", 64, 64, [](float u, float v) {
        // Alpha is zero from radius 0.95, so the quad's border never shows. Squaring softens the
        // outer part: 0.5 becomes 0.25.
        const float a = 1 - smoothstep(0.2f, 0.95f, radius(u, v));
        return eng::Color{0, 0, 0, a * a};
    }));
}

std::shared_ptr<eng::Texture> makeSoftDotTexture() {
    return clamped(paintTexture("soft_dot", 32, 32, [](float u, float v) {
        const float r = radius(u, v);
        // The exponential alone would still be about 0.02 at the edge; the second factor brings it
        // to zero by 0.97.
        return eng::Color{1, 1, 1, std::exp(-4.0f * r * r) * (1 - smoothstep(0.8f, 0.97f, r))};
    }));
}

std::shared_ptr<eng::Texture> makeCrystalTexture() {
    const eng::Color deep = hex(0x7FD6FF), mid = hex(0xC6B8FF), bright = hex(0xF4FBFF);
    return paintTexture("crystal", 64, 64, [=](float u, float v) {
        eng::Color c = mix(deep, mid, smoothstep(0.1f, 0.9f, v));
        // Diagonal streaks of light across the facets.
        const float s = 0.5f + 0.5f * std::sin((u * 3 + v * 2) * 6.2831853f +
                                               3 * valueNoise(u * 2, v * 2, 2, 61));
        // Only the crests of the wave, above 0.8, brighten, which keeps the streaks narrow.
        c = mix(c, bright, smoothstep(0.8f, 1.0f, s) * 0.8f);
        return mix(c, bright, 0.25f * fractalNoise(u * 4, v * 4, 4, 2, 62));
    });
}

}  // namespace ruzar
