/*
 * Feeds scripted input to the game. Pointer calls and screen sizes are held here and reach the
 * game when pollInput fills the frame's input, so a script sets them before the frame that should
 * see them.
 */
#include "engine/platform/headless_platform.h"

namespace eng {

HeadlessPlatform::HeadlessPlatform(std::string dataDir, int width, int height)
    : dataDir_(std::move(dataDir)), width_(width), height_(height) {}

void HeadlessPlatform::pointerDown(Vec2 pixels) {
    pointer_.press(pixels);
}
void HeadlessPlatform::pointerMove(Vec2 pixels) {
    pointer_.moveTo(pixels);
}
void HeadlessPlatform::pointerUp() {
    pointer_.release();
}

void HeadlessPlatform::setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void HeadlessPlatform::pollInput(Input& input) {
    pointer_.poll(input.pointer);
    input.screenWidth = width_;
    input.screenHeight = height_;
}

}  // namespace eng
