#include "engine/ui/shown_buttons.h"

#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

struct Probe : Behaviour<Probe> {
    int clicks = 0;
    void count() { ++clicks; }
};

// Two buttons on a 720 x 1280 screen at twice the reference's pixels (1440 x 2560), one half
// under a panel of a higher canvas, and three that are not shown: one without actions, one not
// interactable, one scaled to nothing.
struct Scene2x {
    GameObject *play = nullptr, *covered = nullptr;
    Probe* probe = nullptr;

    GameObject& button(Transform& parent, std::string name, RectPlacement at, bool action = true) {
        GameObject& b = createElement(parent, std::move(name), at);
        b.addComponent<Image>();
        auto& button = b.addComponent<Button>();
        if (action) button.onClick.push_back(bindAction<&Probe::count>(*probe, "Probe.count"));
        return b;
    }

    void build(Scene& scene) {
        createEventSystem(scene);
        probe = &scene.create("Probe").addComponent<Probe>();
        Transform& canvas = createCanvas(scene, "Canvas").transform();
        play = &button(canvas, "Play", {.size = {200, 100}, .position = {0, -300}});
        covered = &button(canvas, "Covered", {.size = {200, 100}, .position = {0, 300}});
        button(canvas, "Label", {.size = {50, 50}}, false);
        button(canvas, "Off", {.size = {50, 50}, .position = {100, 0}})
            .getComponent<Button>()
            ->interactable = false;
        button(canvas, "Unborn", {.size = {50, 50}, .position = {-100, 0}})
            .transform()
            .setLocalScale(Vec3(0));
        Transform& top = createCanvas(scene, "Top", 1).transform();
        createElement(top, "Panel", {.size = {400, 400}, .position = {0, 300}})
            .addComponent<Image>();
    }
};

TEST(ShownButtons, ReportsWhereEachButtonIsDrawnAndWhetherATapReachesIt) {
    Scene2x s;
    UiHarness h([&](Scene& scene) { s.build(scene); }, 1440, 2560);
    const std::vector<ShownButton> shown = shownButtons(h.ui.layout());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].path, "Canvas/Play");
    EXPECT_EQ(shown[0].actions, std::vector<std::string>{"Probe.count"});
    // 200 x 100 units at 2 pixels each, 300 units below the centre (y grows downwards).
    EXPECT_EQ(shown[0].min, Vec2(720 - 200, 1280 + 600 - 100));
    EXPECT_EQ(shown[0].max, Vec2(720 + 200, 1280 + 600 + 100));
    EXPECT_TRUE(shown[0].reachable);
    EXPECT_EQ(shown[1].path, "Canvas/Covered");
    EXPECT_FALSE(shown[1].reachable);

    // A tap on the reported centre reaches that button, and the router says which.
    h.tap((shown[0].min + shown[0].max) * 0.5f);
    EXPECT_EQ(s.probe->clicks, 1);
    EXPECT_EQ(h.ui.pointerRouter().taps(), 1);
    EXPECT_EQ(h.ui.pointerRouter().lastTapped(), s.play);
}

// Like the game's press feedback, which runs a panel's close on the pointer-up call.
struct HideOnRelease : Behaviour<HideOnRelease> {
    void onPointerUp() override { gameObject().setActive(false); }
};

TEST(ShownButtons, ATapStillCountsWhenThePointerUpTakesTheButtonAway) {
    GameObject* close = nullptr;
    UiHarness h([&](Scene& scene) {
        createEventSystem(scene);
        close = &createElement(createCanvas(scene, "Canvas").transform(), "Close");
        close->addComponent<Image>();
        close->addComponent<Button>();
        close->addComponent<HideOnRelease>();
    });
    h.tap({360, 640});
    EXPECT_FALSE(close->activeSelf());
    EXPECT_EQ(h.ui.pointerRouter().taps(), 1);
    EXPECT_EQ(h.ui.pointerRouter().lastTapped(), close);
}

}  // namespace
}  // namespace eng::test
