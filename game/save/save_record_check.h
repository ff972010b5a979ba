#pragma once

#include "game/ground/profile_count.h"
#include "game/save/save_record.h"

namespace ruzar {

// Checks that every count of a decoded record lies in 0..kMaxCount. Throws std::runtime_error
// naming the first member out of range.
void checkSaveRecord(const Data& record);

}  // namespace ruzar
