#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace eng {

// Shows the platform's notice (Platform::notice, such as "Link copied") in `text`, with
// `panel` behind it, for as long as the platform shows one; hidden otherwise. Sits on an
// object that stays active.
class PlatformNotice final : public Behaviour<PlatformNotice> {
  public:
    Ref<GameObject> panel;  // shown with the notice; `text` is on it or under it
    Ref<Text> text;

    void onFrame() override;

    void fields(FieldVisitor& v) override {
        v.visit("panel", panel);
        v.visit("text", text);
    }
};

}  // namespace eng
