/*
 * Copies the audio source and the clips of one scene component into statics, so other code can
 * play an effect without a reference to it. Until onStart has fetched the source, play is silent.
 */
#include "game/run/scr_Sounds.h"

#include "engine/core/game_object.h"

namespace ruzar {

void scr_Sounds::play(const std::shared_ptr<eng::AudioClip>& clip) {
    // A scene without the sound holder (a test's, say) plays nothing.
    if (aud) aud->playOneShot(clip);
}

void scr_Sounds::onStart() {
    aud = gameObject().getComponent<eng::AudioSource>();
    ac_but = ac_but_;
    ac_win = ac_win_;
    ac_nextStage = ac_nextStage_;
    ac_coin = ac_coin_;
    ac_unlock = ac_unlock_;
    ac_perfect = ac_perfect_;
    ac_sizeUp = ac_sizeUp_;
}

void scr_Sounds::fields(eng::FieldVisitor& v) {
    v.visit("ac_but_", ac_but_);
    v.visit("ac_win_", ac_win_);
    v.visit("ac_nextStage_", ac_nextStage_);
    v.visit("ac_coin_", ac_coin_);
    v.visit("ac_unlock_", ac_unlock_);
    v.visit("ac_perfect_", ac_perfect_);
    v.visit("ac_sizeUp_", ac_sizeUp_);
}

}  // namespace ruzar
