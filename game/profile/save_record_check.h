#pragma once

#include "game/profile/save_record.h"

namespace ruzar {

// Every count in the record (levels, scores, gems, map and skin numbers) lies in 0..kMaxCount:
// the game indexes content and adds rewards with these values, so a file that decodes but
// holds a negative or an overflowing count would break the run rather than just look odd.
inline constexpr int32_t kMaxCount = 1'000'000'000;

// Throws std::runtime_error naming the first member out of range.
void checkSaveRecord(const Data& record);

}  // namespace ruzar
