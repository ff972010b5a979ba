/*
 * Hides the consent panel and sets the consent flag before the profile is saved, so that the save
 * runs with the flag already set.
 */
#include "game/menus/Scr_PP.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/menus/page_addresses.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {

void Scr_PP::Accept() {
    gameObject().setActive(false);
    scr_Perm::accept = true;
    scr_Perm::Save(scene().engine().platform());
}

void Scr_PP::PrivacyPolicy() {
    scene().engine().platform().openUrl(std::string(kPrivacyPolicyUrl));
}

}  // namespace ruzar
