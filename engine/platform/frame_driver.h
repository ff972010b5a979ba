#pragma once

#include <functional>

namespace eng {

// Calls `frame` once per loop turn until it returns false. On the desktop the call returns when
// the frames end. In a browser it hands `frame` to the page's animation callback and returns at
// once, so that the page stays responsive: `frame` then owns everything the run needs, and is
// destroyed after its last turn.
// Returns true when the frames have already ended.
bool driveFrames(std::function<bool()> frame);

}  // namespace eng
