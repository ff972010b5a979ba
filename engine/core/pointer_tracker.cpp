/*
 * Press and release events set flags between frames, and poll compares them with the previous poll
 * to fill in pressed, held and released.
 */
#include "engine/core/pointer_tracker.h"

namespace eng {

void PointerTracker::press(Vec2 position) {
    position_ = position;
    down_ = true;
}

void PointerTracker::release() {
    if (down_ && !wasDown_) tapPending_ = true;
    down_ = false;
}

void PointerTracker::poll(Pointer& p) {
    p.position = position_;
    if (tapPending_) {
        p.pressed = true;
        p.held = true;
        p.released = false;
        tapPending_ = false;
        // Leaves the release for the next poll to report, unless a new press comes first.
        wasDown_ = true;
        return;
    }
    p.pressed = down_ && !wasDown_;
    p.released = !down_ && wasDown_;
    p.held = down_;
    wasDown_ = down_;
}

}  // namespace eng
