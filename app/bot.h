#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pointer_tracker.h"
#include "engine/core/ref.h"

namespace ruzar {

// One run as the bot saw it; printed as one JSON line.
struct RunReport {
    struct Cup {
        int counted, needed, max;
        std::string pattern;  // the ball pattern the stage was given
    };
    int level = 0;  // 1-based, the level played
    int stages = 0;
    std::vector<Cup> cups;
    bool won = false;
    int perfect = 0;  // stages judged perfect
    int gems = 0;     // balance after the run
    int best = 0;
    int hazardLost = 0;  // balls swallowed by enemies or removed by walls
    double simSeconds = 0;
    double wallMs = 0;

    std::string toJson() const;
};

// Plays the game through the pointer alone, as a person would: taps to start, drags to steer
// the machine towards where the most loose balls lie ahead, around the hazards in the way, and
// presses the result panel's continue button. It reads the scene to decide, never writes it.
class Bot {
  public:
    // `finger` is the platform's primary pointer: the bot presses, drags and lifts it.
    Bot(eng::Engine& engine, eng::PointerTracker& finger, int runs);

    // Decides the pointer for the coming frame; call before Engine::frame.
    void beforeFrame();
    bool finished() const { return reported_ >= runs_; }
    int runsReported() const { return reported_; }

    std::function<void(const RunReport&)> onRun;

  private:
    enum class Phase { WaitTitle, Driving, WaitPanel, ReleaseContinue };

    void startScene();
    void steer();
    float chooseTarget(float machineZ, float machineX, float range);
    void report();
    bool findContinueButton(eng::Vec2& pixels) const;

    eng::Engine& engine_;
    eng::PointerTracker& pointer_;
    int runs_;
    int reported_ = 0;
    int sceneLoads_ = -1;
    Phase phase_ = Phase::WaitTitle;
    int waitFrames_ = 0;
    eng::Vec2 press_{0, 0};
    float machineXAtPress_ = 0;
    float target_ = 0;
    int levelPlayed_ = 0;
    long startFrame_ = 0;
    std::chrono::steady_clock::time_point startWall_;
    std::vector<eng::Ref<eng::GameObject>> balls_;  // the balls in play when the run started
    std::vector<eng::Ref<eng::GameObject>> hazards_;
    std::vector<std::string> patterns_;  // by stage
    struct BallAhead {
        float x, weight;
    };
    // chooseTarget's working lists, kept for their memory
    std::vector<BallAhead> ahead_;
    struct HazardAhead {
        float x, halfWidth, weight;
    };
    std::vector<HazardAhead> hazardsAhead_;
};

}  // namespace ruzar
