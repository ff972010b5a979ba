#include <emscripten.h>

#include <memory>

#include "engine/platform/frame_driver.h"

namespace eng {

namespace {

void turn(void* arg) {
    auto* frame = static_cast<std::function<bool()>*>(arg);
    if ((*frame)()) return;
    emscripten_cancel_main_loop();
    delete frame;
}

}  // namespace

bool driveFrames(std::function<bool()> frame) {
    // Frame rate 0: the browser's animation callback, in step with the display.
    emscripten_set_main_loop_arg(turn, new std::function<bool()>(std::move(frame)), 0, 0);
    return false;
}

}  // namespace eng
