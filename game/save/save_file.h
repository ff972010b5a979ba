#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/file_system.h"
#include "game/save/save_record.h"

namespace ruzar {

// The save file's place in a persistent-data directory.
inline std::filesystem::path saveFilePath(const std::filesystem::path& dataDir) {
    return dataDir / "data2.dat";
}

// Reads a save file onto `record`; errors name the file, e.g. "data2.dat: byte 57: ...".
// Throws std::runtime_error when the file cannot be read, nrbf::NrbfError when it does not
// decode; `record` is then unchanged.
void readSaveFileInto(eng::FileSystem& files, const std::filesystem::path& path, Data& record);

// Replaces `path` with `bytes` so that a crash or power loss at any moment leaves either the old
// file or the new one, never a torn mix, and once it returns the new one for good: the bytes go
// to a temporary file beside it, which is synced to the disk and renamed over `path`, and then
// the folder's entries are synced. Whatever a crash left under the temporary name (a file, a
// link, a directory) is cleared first. Throws std::runtime_error saying what failed; the old
// file is then as it was, though a failed folder sync may leave either file there after a power
// cut.
void writeFileAtomically(eng::FileSystem& files, const std::filesystem::path& path,
                         std::span<const uint8_t> bytes);

// Moves a file that cannot be read out of the way, so that the next save keeps a copy of the
// player's bytes: to the same name with ".bad" appended, or, where an older set-aside file with
// other bytes holds that name, to the first free one of ".bad.2", ".bad.3", ... (an older file
// with the same bytes is replaced). Returns the new path; throws std::runtime_error when the
// move fails or something other than a file holds the name.
std::filesystem::path setAsideUnreadable(eng::FileSystem& files, const std::filesystem::path& path);

}  // namespace ruzar
