#pragma once

namespace eng {

// Paces frames to a target rate on a running schedule: each deadline is the previous one plus one
// period, so a late wake-up now and then does not make the rate drift. Far behind (a stall, a
// debugger, a paused app) the schedule restarts from now instead of rushing frames to catch up.
class FramePacer {
  public:
    // Frames this far behind the schedule are given up on.
    static constexpr double kResyncPeriods = 3.0;

    // The time to sleep until before the next frame starts, on the same clock as `now`
    // (seconds). Called once per frame, after the frame's work; a deadline at or before `now`
    // means "start at once".
    double nextDeadline(double now, int framesPerSecond);

  private:
    double deadline_ = 0;
    int rate_ = 0;  // 0: no schedule yet
};

}  // namespace eng
