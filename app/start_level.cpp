/*
 * Sets the level in a saved profile by reading the record over a set of defaults, changing one
 * value and writing the whole record back.
 */
#include "app/start_level.h"

#include <exception>

#include "game/profile/nrbf_reader.h"
#include "game/profile/nrbf_writer.h"
#include "game/profile/save_file.h"

namespace ruzar {

std::string setStartLevel(const std::filesystem::path& dataDir, int level) {
    const std::filesystem::path path = saveFilePath(dataDir);
    // A fresh profile has given consent, so the run can start at the first tap.
    Data profile;
    profile.accept = true;
    profile.skins = std::vector<int32_t>{0};
    std::error_code missing;
    try {
        // Without a file the defaults above stand.
        if (std::filesystem::exists(path, missing)) readSaveFileInto(path, profile);
    } catch (const std::exception& e) {
        // Returning here keeps an unreadable file from being overwritten.
        return "--level: " + path.string() + " cannot be read (" + e.what() + "); left as it is";
    }
    // Level 1 is stored as 0.
    profile.i_level = level - 1;
    try {
        std::filesystem::create_directories(dataDir);
        writeFileAtomically(path, writeSaveRecord(profile));
    } catch (const std::exception& e) {
        return std::string("--level: ") + e.what();
    }
    return {};
}

}  // namespace ruzar
