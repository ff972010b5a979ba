/*
 * Works out every frame which track the run state calls for and requests a crossfade only when
 * that differs from the last choice.
 */
#include "game/run/scr_Music.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

void scr_Music::onStart() {
    choose();
}

void scr_Music::onFrame() {
    choose();
}

std::shared_ptr<const eng::Music> scr_Music::wanted() const {
    if (bl_menuOnly || !scr_Game::bl_start || mus_run.empty()) return mus_menu;
    // The modulo wraps the index: with 3 tracks, environment 4 plays track 1. The return above
    // rules out an empty list.
    const auto beach = static_cast<size_t>(scr_Perm::environment) % mus_run.size();
    return mus_run[beach];
}

void scr_Music::choose() {
    std::shared_ptr<const eng::Music> music = wanted();
    if (music == playing_) return;
    playing_ = music;
    if (auto* audio = scene().engine().module<eng::Audio>())
        audio->playMusic(music, kCrossfadeSeconds);
}

void scr_Music::fields(eng::FieldVisitor& v) {
    v.visit("mus_menu", mus_menu);
    v.visit("bl_menuOnly", bl_menuOnly);
}

}  // namespace ruzar
