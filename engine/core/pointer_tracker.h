#pragma once

#include "engine/core/input.h"

namespace eng {

// Turns pointer events into the per-frame state the game reads. A press and release between
// two frames still shows as a press in one frame and a release in the next, so a quick tap is
// never lost. Both platforms feed one of these.
class PointerTracker {
  public:
    void press(Vec2 position);
    void moveTo(Vec2 position) { position_ = position; }
    void release();
    bool isDown() const { return down_; }

    // This frame's state.
    void poll(Pointer& pointer);

  private:
    Vec2 position_{0, 0};
    bool down_ = false;
    bool wasDown_ = false;
    bool tapPending_ = false;
};

}  // namespace eng
