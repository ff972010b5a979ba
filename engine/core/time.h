#pragma once

namespace eng {

// Frame and physics clocks. The frame driver writes them; components read them.
struct Time {
    float deltaTime = 0;             // this frame's time in seconds, after the cap
    float fixedDeltaTime = 0.02f;    // the physics step: 50 steps per second
    float maximumDeltaTime = 0.25f;  // cap on one frame's time (and so on its physics steps)
    double time = 0;                 // frame time summed since the engine started
    double fixedTime = 0;            // physics steps summed since the engine started
    long frameCount = 0;             // frames run so far
    float interpolation = 0;         // how far drawing is between the last two physics steps
    bool inPhysicsStep = false;      // true while physics-step calls and contacts run

    int targetFrameRate = -1;  // requested frames per second; -1 = platform default
    int vSyncCount = 1;        // 0 = vertical sync off
};

}  // namespace eng
