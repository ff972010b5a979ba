/*
 * Shows a swinging hand on level index 0 until the target's sideways move passes kSteered or the
 * run starts waiting for its end. Either one deactivates this object as well as the hint, which
 * ends the lesson.
 */
#include "game/presentation/steer_hint.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/play/scr_Player.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

void SteerHint::fields(eng::FieldVisitor& v) {
    v.visit("player", player);
    v.visit("obj_hint", obj_hint);
    v.visit("tr_hand", tr_hand);
    v.visit("swing", swing);
    v.visit("period", period);
}

void SteerHint::onStart() {
    handAt_ = tr_hand->localPosition();
    obj_hint->setActive(false);
    if (scr_Perm::i_level != 0) gameObject().setActive(false);
}

void SteerHint::onFrame() {
    if (!scr_Game::bl_start) return;
    if (std::abs(player->v3_move.x) > kSteered || scr_Game::bl_waitEnd) {
        obj_hint->setActive(false);
        gameObject().setActive(false);
        return;
    }
    // Only the hint is hidden during praise; the clock runs on, so the hand comes back further
    // along its swing.
    const bool praising = scr_Game::obj_perfectTextS && scr_Game::obj_perfectTextS->activeSelf();
    obj_hint->setActive(!praising);
    clock_ += scene().engine().time().deltaTime;
    // With the defaults the hand is 170 to the right at 0.4 s and 170 to the left at 1.2 s.
    const float phase = std::sin(clock_ * 2 * glm::pi<float>() / period);
    tr_hand->setLocalPosition(handAt_ + eng::Vec3(swing * phase, 0, 0));
}

}  // namespace ruzar
