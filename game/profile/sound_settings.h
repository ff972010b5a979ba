#pragma once

#include <filesystem>
#include <string>

#include "engine/core/file_system.h"

namespace ruzar {

// The player's sound switches, kept in a small file of their own beside the save, so the save's
// record stays as it is for everything that reads it.
struct SoundSettings {
    bool music = true;
    bool sound = true;
};

inline std::filesystem::path soundSettingsPath(const std::filesystem::path& dataDir) {
    return dataDir / "settings.txt";
}

// Reads the file: lines "music on|off" and "sound on|off" (either may be missing). No file means
// the defaults; a file that cannot be read or holds anything else also gives the defaults, and
// `problem` says what was wrong (empty otherwise). Never touches the save.
SoundSettings loadSoundSettings(eng::FileSystem& files, const std::filesystem::path& path,
                                std::string& problem);

// Writes the file atomically, as the save is written. Throws std::runtime_error saying what
// failed; the old file is then as it was.
void saveSoundSettings(eng::FileSystem& files, const std::filesystem::path& path,
                       const SoundSettings& settings);

}  // namespace ruzar
