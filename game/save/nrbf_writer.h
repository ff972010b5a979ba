#pragma once

#include <cstdint>
#include <vector>

#include "game/save/save_record.h"

namespace ruzar {

// Encodes `record` as one stream that a .NET BinaryFormatter with a class `Data` of these
// members reads back: header, library, the `Data` class with its member types, then (unless
// the skin list is absent, written as null) the list and its element array, and the end.
// The element array is exactly as long as the list.
std::vector<uint8_t> writeSaveRecord(const Data& record);

}  // namespace ruzar
