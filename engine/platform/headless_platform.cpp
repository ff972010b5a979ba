#include "engine/platform/headless_platform.h"

namespace eng {

HeadlessPlatform::HeadlessPlatform(std::string dataDir, int width, int height)
    : dataDir_(std::move(dataDir)), width_(width), height_(height) {}

void HeadlessPlatform::pointerDown(Vec2 pixels) {
    position_ = pixels;
    down_ = true;
}

void HeadlessPlatform::pointerMove(Vec2 pixels) {
    position_ = pixels;
}

void HeadlessPlatform::pointerUp() {
    if (down_ && !wasDown_) tapPending_ = true;
    down_ = false;
}

void HeadlessPlatform::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void HeadlessPlatform::pollInput(Input& input) {
    Pointer& p = input.pointer;
    p.position = position_;
    if (tapPending_) {
        // A press and release within one frame still shows as a press, then a release next.
        p.pressed = true;
        p.held = true;
        p.released = false;
        tapPending_ = false;
        wasDown_ = true;
    } else {
        p.pressed = down_ && !wasDown_;
        p.released = !down_ && wasDown_;
        p.held = down_;
        wasDown_ = down_;
    }
    input.screenWidth = width_;
    input.screenHeight = height_;
}

}  // namespace eng
