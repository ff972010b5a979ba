#pragma once

#include <algorithm>
#include <cstdint>

namespace ruzar {

// Every count of the profile (levels, scores, gems, map and skin numbers) lies in 0..kMaxCount:
// the game indexes content and adds rewards with these values, so the loader refuses a file
// with a negative or an overflowing count rather than let it break the run.
inline constexpr int32_t kMaxCount = 1'000'000'000;

// `count` + `amount` (amount >= 0), stopping at kMaxCount: every addition to a saved count goes
// through here, so the game never saves a profile its own loader would refuse.
constexpr int32_t addCount(int32_t count, int32_t amount) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{count} + amount, kMaxCount));
}

}  // namespace ruzar
