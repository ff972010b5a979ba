#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/component.h"

namespace eng {

// A button: a press on its object (which needs an Image that is a touch target) selects it; the
// release over it runs the click actions once, in order. Not interactable: greyed and deaf.
class Button final : public Behaviour<Button> {
public:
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
