#pragma once

#include <string>

namespace eng {

// A short message shown over the game for a few seconds ("Link copied"). The platform sets it
// and reports it as its notice(), which the interface draws; the frame loop ages it.
struct Toast {
    std::string text;
    float remaining = 0;  // seconds left on screen

    void show(std::string message, float seconds = 2.0f) {
        text = std::move(message);
        remaining = seconds;
    }
    void tick(float seconds) { remaining = remaining > seconds ? remaining - seconds : 0; }
    bool visible() const { return remaining > 0; }
};

}  // namespace eng
