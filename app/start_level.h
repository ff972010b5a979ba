#pragma once

#include <filesystem>
#include <string>

namespace ruzar {

// `--level N`: before the game starts, the profile in `dataDir` is set to level N as the player
// counts it (N - 1 in the save), keeping its other values, so a run can be played or measured
// at any level. Only with --data-dir, so the player's own profile is never touched. Returns an
// error message, or an empty string.
std::string setStartLevel(const std::filesystem::path& dataDir, int level);

}  // namespace ruzar
