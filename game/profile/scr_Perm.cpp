#include "game/profile/scr_Perm.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ground/frame_rate.h"
#include "game/profile/saved_statics.h"
#include "game/save/nrbf_reader.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_file.h"
#include "game/save/save_record_check.h"

namespace ruzar {

namespace {

std::filesystem::path profilePath(eng::Platform& platform) {
    return saveFilePath(platform.persistentDataPath());
}

// Moves a save file that cannot be used out of the way, so that the next save keeps a copy of
// the player's bytes. Returns false when it has to stay where it is.
bool setAside(eng::Platform& platform, const std::filesystem::path& path,
              const std::string& problem) {
    const std::string unreadable = "the save file cannot be used (" + problem + ")";
    try {
        const std::filesystem::path aside = setAsideUnreadable(platform.fileSystem(), path);
        platform.persistData();  // where files are kept in memory first (a browser page)
        eng::log::error(unreadable + "; it is kept as " + aside.string() +
                        " and the game goes on from the values it has");
        return true;
    } catch (const std::exception& stuck) {
        eng::log::error(unreadable + " nor moved aside (" + stuck.what() +
                        "); the game goes on from the values it has and saves nothing over it");
        return false;
    }
}

}  // namespace

void scr_Perm::fields(eng::FieldVisitor& v) {
    v.visit("revive", revive);
    v.visit("mat_objects", mat_objects);
    v.visit("t_normal", t_normal);
    v.visit("t_orange", t_orange);
    v.visit("t_dark", t_dark);
    v.visit("t_pink", t_pink);
    v.visit("t_ice", t_ice);
    v.visit("t_blue", t_blue);
    v.visit("mat_haus1", mat_haus1);
    v.visit("mat_haus2", mat_haus2);
    v.visit("mat_haus3", mat_haus3);
    v.visit("txt_red", txt_red);
    v.visit("txt_orange", txt_orange);
    v.visit("txt_yellow", txt_yellow);
    v.visit("txt_lila", txt_lila);
    v.visit("mat_baum1", mat_baum1);
    v.visit("mat_baum2", mat_baum2);
    v.visit("mat_baum3", mat_baum3);
    v.visit("txt_baum1", txt_baum1);
    v.visit("txt_baum2", txt_baum2);
    v.visit("txt_baum3", txt_baum3);
}

void scr_Perm::onCreate() {
    requestGameFrameRate(scene().engine().time());
    Load();
    SetLevel();
    SetEnvironment();
    SetVibration();
}

void scr_Perm::Load() {
    eng::Platform& platform = scene().engine().platform();
    const std::filesystem::path path = profilePath(platform);
    eng::FileSystem& files = platform.fileSystem();
    eng::FileKind kind = eng::FileKind::Missing;
    if (const int error = files.kind(path, kind))
        eng::log::warn("cannot look for the save file " + path.string() + ": " +
                       std::strerror(error));
    if (kind == eng::FileKind::Missing) {
        bl_keepUnreadableFile = false;
        return;  // first launch: the values in memory stand
    }
    // Members an older file lacks keep the values they have.
    Data record = savedStatics();
    try {
        readSaveFileInto(files, path, record);
        checkSaveRecord(record);
    } catch (const std::exception& unreadable) {
        bl_keepUnreadableFile = !setAside(platform, path, unreadable.what());
        return;
    }
    bl_keepUnreadableFile = false;
    restoreSavedStatics(record);
}

void scr_Perm::Save(eng::Platform& platform) {
    const std::filesystem::path path = profilePath(platform);
    if (bl_keepUnreadableFile) {
        // The load reported it: the game goes on but keeps nothing of this run.
        bl_saveFailed = true;
        return;
    }
    try {
        writeFileAtomically(platform.fileSystem(), path, writeSaveRecord(savedStatics()));
        platform.persistData();  // where files are kept in memory first (a browser page)
    } catch (const std::exception& e) {
        // Once: a cause that stays (a full disk) would otherwise repeat at every save.
        if (!bl_saveFailed)
            eng::log::error(std::string("profile not saved, the previous save stays: ") + e.what());
        bl_saveFailed = true;
    }
}

void scr_Perm::SetLevel() {
    if (i_level <= 1)
        i_stages = 2;
    else if (i_level <= 3)
        i_stages = 3;
    else if (i_level <= 6)
        i_stages = 4;
    else
        i_stages = 5;
}

void scr_Perm::SetVibration() {
    const std::string platform = scene().engine().platform().platformName();
    if (platform == "iPhone") {
        bl_iphone = true;
    } else if (platform == "Android") {
        bl_vibrate = true;
        bl_iphone = false;
    }
}

}  // namespace ruzar
