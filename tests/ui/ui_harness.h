#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/render_world.h"
#include "engine/ui/interface.h"

namespace eng::test {

// A headless engine with the render world (for the main camera) and the interface module, and
// one scene built by `build`, loaded and run for one frame.
struct UiHarness {
    explicit UiHarness(std::function<void(Scene&)> build, int width = 720, int height = 1280)
        : platform(".", width, height) {
        engine.addModule(world);
        engine.addModule(ui);
        engine.registerScene(0, std::move(build));
        engine.loadScene(0);
        frame();
    }

    void frame() { engine.frame(1.0f / 60.0f); }
    void press(Vec2 pixel) {
        platform.pointerDown(pixel);
        frame();
    }
    void release(Vec2 pixel) {
        platform.pointerMove(pixel);
        platform.pointerUp();
        frame();
    }
    void tap(Vec2 pixel) {
        press(pixel);
        release(pixel);
    }

    HeadlessPlatform platform;
    RenderWorld world;
    Interface ui;  // outlives the engine, which unloads the scene through it
    Engine engine{platform};
};

// The laid-out element of an object, or null when it was not laid out this frame.
inline const UiElement* elementOf(Interface& ui, const GameObject& object) {
    for (const UiElement& e : ui.layout().elements())
        if (e.object == &object) return &e;
    return nullptr;
}

// A point of an element's rectangle given as fractions of it, in screen pixels.
inline Vec2 pixelAt(const UiElement& e, Vec2 fraction) {
    const Vec4 p = e.toOutput * Vec4(e.rectMin + e.rectSize * fraction, 0, 1);
    return {p.x, p.y};
}

}  // namespace eng::test
