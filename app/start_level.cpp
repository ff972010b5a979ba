/*
 * Changes the level in a saved profile by reading it, replacing that one value and writing the
 * record back. When there is no file yet, a prepared fresh profile is written instead.
 */
#include "app/start_level.h"

#include <exception>

#include "engine/core/posix_file_system.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_file.h"

namespace ruzar {

std::string setStartLevel(const std::filesystem::path& dataDir, int level) {
    const std::filesystem::path path = saveFilePath(dataDir);
    // A fresh profile has given consent, so the run can start at the first tap.
    Data profile;
    profile.accept = true;
    profile.skins = std::vector<int32_t>{0};
    eng::PosixFileSystem files;
    eng::FileKind kind = eng::FileKind::Missing;
    try {
        // Only a path known to be missing skips the read. If the check itself fails, reading is
        // still tried, so its error stops the run before a fresh profile could replace an existing
        // one.
        if (files.kind(path, kind) != 0 || kind != eng::FileKind::Missing)
            readSaveFileInto(files, path, profile);
    } catch (const std::exception& e) {
        return "--level: " + path.string() + " cannot be read (" + e.what() + "); left as it is";
    }
    // Set after the read, which would otherwise overwrite it; level 5 is stored as 4.
    profile.i_level = level - 1;
    if (const std::string failure = eng::makeDurableDirectories(files, dataDir); !failure.empty())
        return "--level: " + failure;
    try {
        writeFileAtomically(files, path, writeSaveRecord(profile));
    } catch (const std::exception& e) {
        return std::string("--level: ") + e.what();
    }
    return {};
}

}  // namespace ruzar
