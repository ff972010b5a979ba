/*
 * Advances one stored deadline per call, starting afresh when the rate changes.
 */
#include "engine/platform/frame_pacer.h"

namespace eng {

double FramePacer::nextDeadline(double now, int framesPerSecond) {
    const double period = 1.0 / framesPerSecond;
    if (framesPerSecond != rate_) {
        rate_ = framesPerSecond;
        deadline_ = now + period;
        return deadline_;
    }
    deadline_ += period;
    // At 50 frames per second, a deadline more than 0.06 seconds past is replaced by now plus
    // 0.02.
    if (now - deadline_ > kResyncPeriods * period) deadline_ = now + period;
    return deadline_;
}

}  // namespace eng
