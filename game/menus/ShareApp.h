#pragma once

#include <string>

#include "engine/core/component.h"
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
    // Bound to the quit button, which the menu has only where the platform can quit.
    void Quit();

    void fields(eng::FieldVisitor& v) override {
        v.visit("subject", subject);
        v.visit("body", body);
    }
};

}  // namespace ruzar
