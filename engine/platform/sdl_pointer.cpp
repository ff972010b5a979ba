/*
 * Turns SDL mouse and finger events into press, move and release calls on one tracker, in drawable
 * pixels. Whichever source presses first holds the pointer: fingerOwns_ shuts the mouse out during
 * a touch, and a pointer already down turns a new finger away.
 */
#include "engine/platform/sdl_pointer.h"

namespace eng {

void SdlPointer::release() {
    tracker_.release();
    fingerOwns_ = false;
}

void SdlPointer::handleEvent(const SDL_Event& e, Vec2 windowSize, Vec2 drawableSize) {
    // Falls back to a factor of 1 when a window side is zero, which would otherwise divide by
    // zero. A 450-wide window on a 900-pixel drawable gives 2, so mouse x 100 becomes 200.
    const Vec2 windowToPixels =
        windowSize.x > 0 && windowSize.y > 0 ? drawableSize / windowSize : Vec2(1, 1);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events on some systems; the finger events count.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!fingerOwns_) tracker_.press(Vec2(e.button.x, e.button.y) * windowToPixels);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!fingerOwns_) {
                // Moves before releasing, so the release happens where the button came up and not
                // at the last motion event.
                tracker_.moveTo(Vec2(e.button.x, e.button.y) * windowToPixels);
                release();
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerOwns_) break;
            tracker_.moveTo(Vec2(e.motion.x, e.motion.y) * windowToPixels);
            break;
        case SDL_FINGERDOWN:
            // isDown() covers a held mouse button as well as an earlier finger, so finger_ is not
            // replaced in the middle of a press.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || tracker_.isDown()) break;
            tracker_.press(Vec2(e.tfinger.x, e.tfinger.y) * drawableSize);
            fingerOwns_ = true;
            finger_ = e.tfinger.fingerId;
            break;
        case SDL_FINGERMOTION:
            if (fingerOwns_ && e.tfinger.fingerId == finger_)
                tracker_.moveTo(Vec2(e.tfinger.x, e.tfinger.y) * drawableSize);
            break;
        case SDL_FINGERUP:
            if (fingerOwns_ && e.tfinger.fingerId == finger_) {
                tracker_.moveTo(Vec2(e.tfinger.x, e.tfinger.y) * drawableSize);
                release();
            }
            break;
        default:
            break;
    }
}

}  // namespace eng
