/*
 * Drives the shared slide around the wall's start position and takes touching objects not tagged
 * Player out of play with a sound and a puff.
 */
#include "game/play/scr_wall.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/volume.h"
#include "game/run/scr_PlaySounds.h"

namespace ruzar {

void scr_wall::fields(eng::FieldVisitor& v) {
    visitSlideFields(v);
}

void scr_wall::onStart() {
    tr = &transform();
    // Fixed once, before the first move: with moveDist 5 and a start at x 0 the ends are 2.5 and
    // -2.5, and the wall turns at 2.25 and -2.25.
    setEnds(tr->position());
}

void scr_wall::onFrame() {
    const float dt = scene().engine().time().deltaTime;
    tr->setPosition(slide(tr->position(), dt));
}

void scr_wall::onTriggerEnter(eng::Component& other) {
    eng::GameObject& removed = other.gameObject();
    if (removed.compareTag("Player")) return;
    scr_PlaySounds::Scrape();
    removed.setActive(false);
    ps->transform().setPosition(removed.transform().position());
    ps->play();
}

}  // namespace ruzar
