#pragma once

#include <cstdint>

namespace eng {

// The run's one random generator (xoshiro128**), seedable so that runs repeat exactly.
class Random {
  public:
    explicit Random(uint64_t initialSeed = 0x5eed) { seed(initialSeed); }
    void seed(uint64_t seed);

    // Uniform integer in [a, b); a when b <= a.
    int range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float range(float a, float b);
    // Uniform float in [0, 1].
    float value();

    uint32_t next();

  private:
    uint32_t s_[4];
};

}  // namespace eng
