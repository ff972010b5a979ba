#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/menus/page_addresses.h"

namespace ruzar {

// The menu's services: share the game, rate it on its store page, read the privacy policy,
// quit. The scene may override the share message.
class ShareApp final : public eng::Behaviour<ShareApp> {
  public:
    std::string subject = "Share Game";
    std::string body{kStorePageUrl};

    // Bound to the share button: a plain-text send of `subject` and `body` through the
    // platform's share mechanism.
    void shareText();
    // Bound to the rate button: the store page, whatever `body` says.
    void rate();
    // Bound to the privacy-policy button.
    void PP();
    // Bound to the quit button.
    void Quit();
    // Where the platform cannot quit (a browser page) the quit button is hidden: it would only
    // leave a dead page.
    void onStart() override;

    eng::Ref<eng::GameObject> obj_quit;  // the quit button, when the menu has one

    void fields(eng::FieldVisitor& v) override {
        v.visit("subject", subject);
        v.visit("body", body);
        v.visit("obj_quit", obj_quit);
    }
};

}  // namespace ruzar
