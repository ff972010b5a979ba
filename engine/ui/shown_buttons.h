#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace eng {

class UiLayout;

// A button as the screen shows it this frame, for tools that tap what is drawn (the page test).
struct ShownButton {
    std::string path;                  // the button's object, as the scene dump names it
    std::vector<std::string> actions;  // the labels of the actions its object's components bind
    Vec2 min{0, 0};                    // its rectangle's bounds in screen pixels (y down)
    Vec2 max{0, 0};
    // A press on the rectangle's centre reaches this button (nothing above it takes the press).
    bool reachable = false;
};

// The live, interactable buttons of the screen-space canvases that bind an action (on the button
// or a component beside it), laid out with an area, in drawing order.
std::vector<ShownButton> shownButtons(const UiLayout& layout);

}  // namespace eng
