/*
 * Runs frames back to back on the calling thread, adding no wait itself.
 */
#include "engine/platform/frame_driver.h"

namespace eng {

bool driveFrames(std::function<bool()> frame) {
    while (frame()) {
    }
    return true;
}

}  // namespace eng
