#include "game/play/scr_Enemy.h"

#include "engine/core/scene.h"
#include "engine/physics/volume.h"
#include "game/run/scr_PlaySounds.h"

namespace ruzar {

void scr_Enemy::onStart() {
    // The model keeps a world scale of 1 whatever the enemy's own scale, at the enemy's origin.
    tr_can->setParent(nullptr);
    tr_can->setLocalScale({1, 1, 1});
    tr_can->setParent(&transform(), true);
    tr_can->setLocalPosition({0, 0, 0});
}

void scr_Enemy::onTriggerEnter(eng::Component& other) {
    eng::GameObject& swallowed = other.gameObject();
    if (swallowed.compareTag("Player")) return;
    scr_PlaySounds::Swallow();
    ps->play();
    ps->transform().setPosition(swallowed.transform().position());
    swallowed.transform().setPosition({0, 0, 0});
    scene().destroy(swallowed);
}

}  // namespace ruzar
