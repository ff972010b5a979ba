#include "engine/platform/sdl_pointer.h"

namespace eng {

void SdlPointer::press(Vec2 position) {
    position_ = position;
    down_ = true;
}

void SdlPointer::release() {
    if (down_ && !wasDown_) tapPending_ = true;
    down_ = false;
    fingerOwns_ = false;
}

void SdlPointer::handleEvent(const SDL_Event& e, Vec2 windowSize, Vec2 drawableSize) {
    const Vec2 windowToPixels =
        windowSize.x > 0 && windowSize.y > 0 ? drawableSize / windowSize : Vec2(1, 1);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events on some systems; the finger events count.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!fingerOwns_) press(Vec2(e.button.x, e.button.y) * windowToPixels);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!fingerOwns_) {
                position_ = Vec2(e.button.x, e.button.y) * windowToPixels;
                release();
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerOwns_) break;
            position_ = Vec2(e.motion.x, e.motion.y) * windowToPixels;
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || down_) break;
            press(Vec2(e.tfinger.x, e.tfinger.y) * drawableSize);
            fingerOwns_ = true;
            finger_ = e.tfinger.fingerId;
            break;
        case SDL_FINGERMOTION:
            if (fingerOwns_ && e.tfinger.fingerId == finger_)
                position_ = Vec2(e.tfinger.x, e.tfinger.y) * drawableSize;
            break;
        case SDL_FINGERUP:
            if (fingerOwns_ && e.tfinger.fingerId == finger_) {
                position_ = Vec2(e.tfinger.x, e.tfinger.y) * drawableSize;
                release();
            }
            break;
        default:
            break;
    }
}

void SdlPointer::poll(Pointer& p) {
    p.position = position_;
    if (tapPending_) {
        p.pressed = true;
        p.held = true;
        p.released = false;
        tapPending_ = false;
        wasDown_ = true;
        return;
    }
    p.pressed = down_ && !wasDown_;
    p.released = !down_ && wasDown_;
    p.held = down_;
    wasDown_ = down_;
}

}  // namespace eng
