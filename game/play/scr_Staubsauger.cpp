/*
 * Aims each touching ball at the zone's centre again on every enter and stay callback, so the pull
 * follows the zone as it moves.
 */
#include "game/play/scr_Staubsauger.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "game/run/scr_PlaySounds.h"

namespace ruzar {

void scr_Staubsauger::onStart() {
    tr = &transform();
}

void scr_Staubsauger::onTriggerEnter(eng::Component& other) {
    if (other.gameObject().compareTag("Ball")) scr_PlaySounds::Suck();
    pull(other);
}
void scr_Staubsauger::onTriggerStay(eng::Component& other) {
    pull(other);
}

void scr_Staubsauger::pull(eng::Component& other) {
    eng::GameObject& ball = other.gameObject();
    if (!ball.compareTag("Ball")) return;
    eng::Vec3 d = tr->position() - ball.transform().position();
    // Height is dropped before the length is taken, so an offset of (3, 9, 4) gives length 5 and
    // velocity (9, 0, 12).
    d.y = 0;
    const float length = glm::length(d);
    // At the centre the zero vector avoids a division by zero and stops the ball.
    v3_dir = length > 1e-5f ? d / length : eng::Vec3(0);
    // The whole velocity is replaced: no fall, no speed of its own while inside.
    if (auto* body = ball.getComponent<eng::RigidBody>()) body->setVelocity(v3_dir * kPullSpeed);
}

}  // namespace ruzar
