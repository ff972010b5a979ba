#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace eng {

// A button: a press on its object or a child (which needs an Image that is a touch target)
// selects it; the release over it runs the click actions once, in order. Not interactable: its
// own image is drawn greyed and presses on it do nothing.
class Button final : public Behaviour<Button> {
  public:
    // The colour a non-interactable button's image is drawn in: drained towards grey, dimmed.
    static Color greyed(Color c) {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        auto drain = [grey](float v) { return (v + (grey - v) * 0.8f) * 0.8f; };
        return {drain(c.r), drain(c.g), drain(c.b), c.a * 0.85f};
    }

    std::vector<Action> onClick;
    bool interactable = true;

    void click() const {
        for (const Action& a : onClick) a();
    }

    void fields(FieldVisitor& v) override {
        v.visit("onClick", onClick);
        v.visit("interactable", interactable);
    }
};

}  // namespace eng
