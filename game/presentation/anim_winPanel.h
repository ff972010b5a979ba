#pragma once

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace ruzar {

// The win panel's tint: a translucent pastel whose hue, with `win` set, runs through the whole
// colour circle every 12 s. The hue survives disabling and re-enabling.
class anim_winPanel final : public eng::Behaviour<anim_winPanel> {
  public:
    bool win = false;  // cycle the hue

    void onEnable() override;
    void onAfterFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("win", win);
        v.visit("f", f);
        v.visit("c", c);
        v.visit("i", i);
    }

  private:
    void applyHue();

    float f = 0;  // hue in degrees
    eng::Color c{1, 1, 1, 1};
    eng::Ref<eng::Image> i;
};

}  // namespace ruzar
