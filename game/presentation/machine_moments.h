#pragma once

namespace ruzar {

// The moments of a run that the presentation answers, read from the machine's and the run's
// shared state once a frame: the halt at a stop line (where the heap is flung), a cup's verdict
// that opens the bridge (perfect or not), and the start and end of a growth.
class MachineMoments {
  public:
    struct Frame {
        bool stopped = false;  // halted at a stop line
        bool passed = false;   // the current cup opened its bridge
        bool perfect = false;  // ... and the stage was perfect
        bool growthStarted = false;
        bool growthEnded = false;
    };

    // What happened since the previous call.
    Frame update();

  private:
    bool moving_ = false;
    bool growing_ = false;
    bool turning_ = false;
    int stage_ = -1;
};

}  // namespace ruzar
