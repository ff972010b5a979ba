/*
 * Passes each menu button's request on to the platform: sharing uses the component's editable
 * texts, while the page buttons open fixed addresses.
 */
#include "game/menus/ShareApp.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace ruzar {

void ShareApp::shareText() {
    scene().engine().platform().share({subject, body, "text/plain"});
}

void ShareApp::rate() {
    scene().engine().platform().openUrl(std::string(kStorePageUrl));
}

void ShareApp::PP() {
    scene().engine().platform().openUrl(std::string(kPrivacyPolicyUrl));
}

void ShareApp::Quit() {
    scene().engine().platform().quit();
}

}  // namespace ruzar
