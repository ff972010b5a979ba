/*
 * Turns integers into repeatable pseudo-random numbers and builds smooth noise from them.
 * valueNoise blends latticeHash at the four lattice points around a position, and fractalNoise
 * sums it at doubling frequencies. Those functions keep no state, while Scatter advances its own
 * with each draw, so its results depend on call order.
 */
#include "content/textures/noise.h"

#include <cmath>

namespace ruzar {

namespace {

uint32_t mix32(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

int wrap(int i, int period) {
    // The remainder of a negative number is negative in C++, so the period is added back: -1 with
    // period 4 gives 3.
    return ((i % period) + period) % period;
}

float fade(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float latticeHash(int x, int y, uint32_t seed) {
    const uint32_t h = mix32(static_cast<uint32_t>(x) * 0x9e3779b1U ^
                             mix32(static_cast<uint32_t>(y) * 0x85ebca77U ^ seed));
    // 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    auto at = [&](int dx, int dy) {
        return latticeHash(wrap(x0 + dx, periodX), wrap(y0 + dy, periodY), seed);
    };
    const float bottom = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const float top = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return bottom + (top - bottom) * ty;
}

float fractalNoise(float x, float y, int periodX, int periodY, int octaves, uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    // Periods double along with the coordinates, so each octave still tiles.
    for (int o = 0; o < octaves; ++o) {
        sum +=
            valueNoise(x, y, periodX, periodY, seed + static_cast<uint32_t>(o) * 7919U) * amplitude;
        weight += amplitude;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

float Scatter::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
}

int Scatter::index(int count) {
    const int i = static_cast<int>(next() * static_cast<float>(count));
    // A count of 0 returns -1.
    return i < count ? i : count - 1;
}

}  // namespace ruzar
