/*
 * Expands a 64-bit seed into four 32-bit state words, steps them for raw output and maps that
 * output to integer and float ranges. Each draw advances the shared state, so a seed repeats its
 * results only when the calls come in the same order.
 */
#include "engine/core/random.h"

namespace eng {

namespace {
uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Random::seed(uint64_t seed) {
    const uint64_t a = splitMix(seed);
    // splitMix advances its argument, so this second call yields different bits from the first.
    const uint64_t b = splitMix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::next() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int a, int b) {
    // Returns before next(), so an empty range leaves the sequence where it was.
    if (b <= a) return a;
    // Widening before the subtraction keeps spans such as -2000000000 to 2000000000 from
    // overflowing int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's multiply-shift: unbiased enough for spans far below 2^32.
    const uint64_t pick = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(pick));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Random::range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace eng
