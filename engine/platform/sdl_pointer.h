#pragma once

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/core/pointer_tracker.h"

namespace eng {

// Merges the left mouse button and touch into the one primary pointer. The first finger down
// owns the pointer until it lifts; other fingers are ignored. Positions are in drawable pixels:
// mouse coordinates come in window units (smaller than pixels on high-DPI screens) and touch
// coordinates normalised to 0..1, so both are scaled here.
class SdlPointer {
  public:
    // `windowSize` in window units and `drawableSize` in pixels, as of this event.
    void handleEvent(const SDL_Event& event, Vec2 windowSize, Vec2 drawableSize);
    // This frame's state; a press and release between two frames still shows as a press in one
    // frame and a release in the next.
    void poll(Pointer& pointer) { tracker_.poll(pointer); }

    // A scripted finger (the bot) drives the same state as a real one.
    PointerTracker& tracker() { return tracker_; }

  private:
    void release();

    PointerTracker tracker_;
    bool fingerOwns_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace eng
