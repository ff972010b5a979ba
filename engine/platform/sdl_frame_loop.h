#pragma once

#include <chrono>

#include "engine/platform/frame_pacer.h"

namespace eng {

class Engine;
class SdlPlatform;

struct FrameLoopConfig {
    // Sleep until each frame's deadline (Time::targetFrameRate). Off where the host paces the
    // frames (a browser's animation callback) and for benchmarks.
    bool paced = true;
    // Above 0: every frame advances the clocks by exactly this much instead of the time measured,
    // so screenshots and benchmarks repeat.
    float fixedFrameTime = 0;
};

// The desktop and browser loop body: one call runs one frame. Nothing in it blocks for longer
// than the wait for the next frame (while paused, a tenth of a second), and nothing needs a
// thread.
class SdlFrameLoop {
  public:
    // Used when Time::targetFrameRate is left at the platform default (-1 or 0).
    static constexpr int kDefaultFrameRate = 60;

    SdlFrameLoop(SdlPlatform& platform, Engine& engine, FrameLoopConfig config = {});

    // Events, one engine frame unless the app is paused, then the wait for the next deadline.
    // False once the game should end (window closed, quit asked for).
    bool runFrame();
    long framesRun() const { return framesRun_; }

  private:
    using Clock = std::chrono::steady_clock;

    double now() const;
    void applySwapInterval();

    SdlPlatform& platform_;
    Engine& engine_;
    FrameLoopConfig config_;
    FramePacer pacer_;
    Clock::time_point start_ = Clock::now();
    double lastFrame_ = -1;  // start of the previous frame; -1 before the first or after a pause
    int swapInterval_ = 0;
    long framesRun_ = 0;
};

}  // namespace eng
