/*
 * Keeps one pair of switches in step in three places: the Audio module, the icons and the settings
 * file. Creation loads the pair and applies it; a press flips one switch, applies it and then
 * saves.
 */
#include "game/menus/scr_SoundToggles.h"

#include <stdexcept>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ruzar {

void scr_SoundToggles::onCreate() {
    eng::Platform& platform = scene().engine().platform();
    std::string problem;
    // The returned settings are used even when a problem is reported, so a bad file costs a
    // warning and not the start of the scene.
    settings = loadSoundSettings(platform.fileSystem(),
                                 soundSettingsPath(platform.persistentDataPath()), problem);
    if (!problem.empty()) eng::log::warn("sound settings: " + problem + "; using the defaults");
    apply();
}

void scr_SoundToggles::ClickMusic() {
    settings.music = !settings.music;
    apply();
    save();
}

void scr_SoundToggles::ClickSound() {
    settings.sound = !settings.sound;
    apply();
    save();
}

// Audio module and icons are each optional; whichever is present is brought up to date.
void scr_SoundToggles::apply() {
    if (auto* audio = scene().engine().module<eng::Audio>()) {
        audio->setMusicOn(settings.music);
        audio->setSoundOn(settings.sound);
    }
    if (img_Music) img_Music->sprite = settings.music ? spr_MusicOn : spr_MusicOff;
    if (img_Sound) img_Sound->sprite = settings.sound ? spr_SoundOn : spr_SoundOff;
}

void scr_SoundToggles::save() {
    eng::Platform& platform = scene().engine().platform();
    // The press has already taken effect, so a failed write is logged and the switch keeps its new
    // state in memory.
    try {
        saveSoundSettings(platform.fileSystem(), soundSettingsPath(platform.persistentDataPath()),
                          settings);
        platform.persistData();
    } catch (const std::exception& e) {
        eng::log::error(std::string("sound settings not saved: ") + e.what());
    }
}

void scr_SoundToggles::fields(eng::FieldVisitor& v) {
    v.visit("img_Music", img_Music);
    v.visit("img_Sound", img_Sound);
    v.visit("spr_MusicOn", spr_MusicOn);
    v.visit("spr_MusicOff", spr_MusicOff);
    v.visit("spr_SoundOn", spr_SoundOn);
    v.visit("spr_SoundOff", spr_SoundOff);
}

}  // namespace ruzar
