#pragma once

namespace eng {

// Where the last frame's time went, measured on the wall clock by Engine::frame.
struct FrameTimings {
    double workMs = 0;     // the whole frame, presenting included
    double physicsMs = 0;  // its physics steps: physics-step calls, simulation, contacts
    double renderMs = 0;   // the modules' drawing, presenting included
};

}  // namespace eng
