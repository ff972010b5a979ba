#include "engine/platform/sdl_frame_loop.h"

#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/sdl_platform.h"

namespace eng {

namespace {
#ifndef __EMSCRIPTEN__
constexpr int kPausedPollMs = 100;  // how often a paused app looks for the event that resumes it
#endif
}  // namespace

SdlFrameLoop::SdlFrameLoop(SdlPlatform& platform, Engine& engine, FrameLoopConfig config)
    : platform_(platform), engine_(engine), config_(config) {}

double SdlFrameLoop::now() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void SdlFrameLoop::applySwapInterval() {
#ifdef __EMSCRIPTEN__
    return;  // the browser's animation callback paces the frames; the swap interval would not
#endif
    const int wanted = engine_.time().vSyncCount > 0 ? 1 : 0;
    if (wanted == swapInterval_) return;
    SDL_GL_SetSwapInterval(wanted);
    swapInterval_ = wanted;
}

bool SdlFrameLoop::runFrame() {
    platform_.pumpEvents(engine_);
    if (platform_.quitRequested() || engine_.quitRequested()) return false;
    if (platform_.paused()) {
        // Time stands still while paused; the next frame after resuming counts from then.
#ifndef __EMSCRIPTEN__
        SDL_WaitEventTimeout(nullptr, kPausedPollMs);  // in a browser, the page waits for us
#endif
        lastFrame_ = -1;
        return true;
    }

    applySwapInterval();
    const double frameStart = now();
    const double measured = lastFrame_ < 0 ? 1.0 / kDefaultFrameRate : frameStart - lastFrame_;
    const float frameTime =
        config_.fixedFrameTime > 0 ? config_.fixedFrameTime : static_cast<float>(measured);
    lastFrame_ = frameStart;
    engine_.frame(frameTime);
    platform_.toast().tick(frameTime);
    ++framesRun_;

    if (config_.paced) {
        const int rate =
            engine_.time().targetFrameRate > 0 ? engine_.time().targetFrameRate : kDefaultFrameRate;
        const double deadline = pacer_.nextDeadline(now(), rate);
        std::this_thread::sleep_until(start_ + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(deadline)));
    }
    return !(platform_.quitRequested() || engine_.quitRequested());
}

}  // namespace eng
