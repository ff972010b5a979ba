/*
 * Feeds hand-built SDL events to eng::SdlPointer and checks the pointer state it yields frame by
 * frame. Each test queues events through PointerScript and then calls frame(), whose single poll
 * stands for one frame, so events sent between two polls share a frame. Positions are expected in
 * drawable pixels for mouse and touch alike.
 */
#include "engine/platform/sdl_pointer.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;

// A high-DPI window: 450 × 800 window units over 900 × 1600 pixels.
const Vec2 kWindow(450, 800);
const Vec2 kPixels(900, 1600);

// x and y are in window units. The default which of 0 stands for a real mouse, while
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, unlike the mouse's window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct PointerScript {
    eng::SdlPointer pointer;
    eng::Pointer state;
    void send(const SDL_Event& e) { pointer.handleEvent(e, kWindow, kPixels); }
    // Returns the same object each time, so a reference kept from the first call shows the newest
    // frame after later calls.
    const eng::Pointer& frame() {
        pointer.poll(state);
        return state;
    }
};

TEST(SdlPointer, MouseShowsPressHoldAndReleaseInDrawablePixels) {
    PointerScript s;
    s.send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    const eng::Pointer& p = s.frame();
    EXPECT_TRUE(p.pressed && p.held && !p.released);
    // Both axes scale by 2 (900 / 450 and 1600 / 800), so (100, 200) becomes (200, 400).
    EXPECT_EQ(p.position, Vec2(200, 400));
    s.send(mouseMotion(150, 300));
    s.frame();
    EXPECT_TRUE(!p.pressed && p.held);
    EXPECT_EQ(p.position, Vec2(300, 600));
    s.send(mouseButton(SDL_MOUSEBUTTONUP, 150, 300));
    s.frame();
    EXPECT_TRUE(!p.held && p.released);
    // No event precedes this poll: released must last one frame only.
    s.frame();
    EXPECT_FALSE(p.pressed || p.held || p.released);
}

TEST(SdlPointer, AClickWithinOneFrameStillShowsItsPressThenItsRelease) {
    PointerScript s;
    s.send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    s.send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    const eng::Pointer& p = s.frame();
    EXPECT_TRUE(p.pressed && p.held);
    // Nothing new is sent; the release held back by the first poll comes out here.
    s.frame();
    EXPECT_TRUE(p.released && !p.held && !p.pressed);
}

TEST(SdlPointer, TheFirstFingerOwnsThePointerAndTouchIsScaledToPixels) {
    PointerScript s;
    s.send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    const eng::Pointer& p = s.frame();
    EXPECT_TRUE(p.pressed);
    EXPECT_EQ(p.position, Vec2(450, 400));
    // A second finger and the mouse are ignored while the first finger is down.
    s.send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    s.send(finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    s.send(mouseMotion(10, 10));
    s.send(finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    s.frame();
    EXPECT_TRUE(p.held && !p.released);
    EXPECT_EQ(p.position, Vec2(450, 400));
    s.send(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    s.send(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    s.frame();
    EXPECT_TRUE(p.released);
    // 0.25 × 900 = 225 and 0.5 × 1600 = 800, so the move sent in the same frame as the lift still
    // counts.
    EXPECT_EQ(p.position, Vec2(225, 800));
}

TEST(SdlPointer, EventsThatSdlCopiedBetweenMouseAndTouchCountOnce) {
    PointerScript s;
    // A touch that SDL also reports as a mouse click, and a click reported as a touch.
    s.send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    s.send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    // This one has a real mouse's id, so only its button can rule it out.
    s.send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    const eng::Pointer& p = s.frame();
    EXPECT_FALSE(p.pressed || p.held);
}

}  // namespace
