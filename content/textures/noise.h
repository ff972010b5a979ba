#pragma once

#include <cstdint>

namespace ruzar {

// Deterministic randomness for procedural content: the same seed gives the same pixels and the
// same placements on every machine, run after run.

// A well-mixed hash of a lattice point, 0 <= value < 1.
float latticeHash(int x, int y, uint32_t seed);

// Smooth value noise in 0..1 that repeats every `periodX` lattice cells in x and `periodY` in
// y, so a texture sampled over exactly that many cells tiles without a seam.
float valueNoise(float x, float y, int periodX, int periodY, uint32_t seed);
inline float valueNoise(float x, float y, int period, uint32_t seed) {
    return valueNoise(x, y, period, period, seed);
}

// Octaves of value noise, each twice as fine and half as strong; 0..1, tiling like valueNoise.
float fractalNoise(float x, float y, int periodX, int periodY, int octaves, uint32_t seed);
inline float fractalNoise(float x, float y, int period, int octaves, uint32_t seed) {
    return fractalNoise(x, y, period, period, octaves, seed);
}

// A stream of random numbers for scattering scenery.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    float next();  // 0 <= value < 1
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
    int index(int count);  // 0 .. count - 1

  private:
    uint64_t state_;
};

}  // namespace ruzar
