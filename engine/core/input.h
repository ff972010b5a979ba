#pragma once

#include "engine/core/maths.h"

namespace eng {

// The primary pointer (a touch, or the left mouse button) as seen by this frame.
struct Pointer {
    bool pressed = false;   // went down during this frame
    bool held = false;      // is down (also true in the press frame)
    bool released = false;  // went up during this frame
    Vec2 position{0, 0};    // pixels, origin at the top left of the screen
};

struct Input {
    Pointer pointer;
    int screenWidth = 720;  // pixels
    int screenHeight = 1280;
};

}  // namespace eng
