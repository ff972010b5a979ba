#pragma once

#include <cstdint>
#include <span>

#include "game/save/nrbf_error.h"
#include "game/save/save_record.h"

namespace ruzar {

// Reads a save stream whose root is a `Data` record onto `record`. Members are matched by
// name: members the stream does not hold, and a null skin list, leave `record`'s values as they
// are; members the game does not know are skipped. On an NrbfError `record` is unchanged.
void readSaveRecordInto(std::span<const uint8_t> bytes, Data& record);

// The stream read onto a default `Data`.
Data readSaveRecord(std::span<const uint8_t> bytes);

}  // namespace ruzar
