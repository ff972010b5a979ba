#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

// The game's side: a press counts as a tap on the track only when no interface element holds
// the selection.
struct TapProbe : Behaviour<TapProbe> {
    int gameTaps = 0;
    void onFrame() override {
        Engine& engine = scene().engine();
        if (!engine.input().pointer.pressed) return;
        if (!engine.module<Interface>()->eventSystem()->selected()) ++gameTaps;
    }
};

// Counts clicks (bound as a button action) and pointer calls (like the press feedback motion).
struct ButtonProbe : Behaviour<ButtonProbe> {
    int clicks = 0, downs = 0, ups = 0;
    void count() { ++clicks; }
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
};

// A 200 x 100 button in the middle of the screen, with a label child that is also a touch
// target, above a probe of the game.
struct ButtonScene {
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    ButtonProbe* probe = nullptr;
    TapProbe* game = nullptr;

    void build(Scene& scene) {
        createEventSystem(scene);
        game = &scene.create("Game").addComponent<TapProbe>();
        GameObject& canvas = createCanvas(scene, "Canvas");
        button = &createElement(canvas.transform(), "Play", {.size = {200, 100}});
        button->addComponent<Image>();
        probe = &button->addComponent<ButtonProbe>();
        button->addComponent<Button>().onClick.push_back(
            bindAction<&ButtonProbe::count>(*probe, "ButtonProbe.count"));
        label = &createElement(button->transform(), "Label", {.size = {50, 50}});
        label->addComponent<Image>();
    }
};

constexpr Vec2 kOnButton{360 + 80, 640};
constexpr Vec2 kOnLabel{360, 640};
constexpr Vec2 kOffButton{360, 300};

TEST(PointerRouting, APressOnAButtonSelectsItAndDoesNotReachTheGame) {
    for (Vec2 at : {kOnButton, kOnLabel}) {
        ButtonScene s;
        UiHarness h([&](Scene& scene) { s.build(scene); });
        h.press(at);
        EXPECT_EQ(h.ui.eventSystem()->selected(), s.button);
        EXPECT_EQ(s.game->gameTaps, 0);
        EXPECT_EQ(s.probe->downs, 1);
        EXPECT_EQ(s.probe->clicks, 0);  // actions wait for the release
    }
}

TEST(PointerRouting, APressElsewhereSelectsNothingAndReachesTheGame) {
    ButtonScene s;
    UiHarness h([&](Scene& scene) { s.build(scene); });
    h.press(kOffButton);
    EXPECT_EQ(h.ui.eventSystem()->selected(), nullptr);
    EXPECT_EQ(s.game->gameTaps, 1);
    EXPECT_EQ(s.probe->downs, 0);
}

TEST(PointerRouting, ReleaseOverTheButtonClicksOnceAndClearsTheSelection) {
    ButtonScene s;
    UiHarness h([&](Scene& scene) { s.build(scene); });
    h.press(kOnButton);
    h.release(kOnLabel);  // anywhere over the button
    EXPECT_EQ(s.probe->clicks, 1);
    EXPECT_EQ(s.probe->ups, 1);
    EXPECT_EQ(h.ui.eventSystem()->selected(), nullptr);
    for (int i = 0; i < 5; ++i) h.frame();
    EXPECT_EQ(s.probe->clicks, 1);

    h.tap(kOnButton);
    EXPECT_EQ(s.probe->clicks, 2);
    EXPECT_EQ(s.game->gameTaps, 0);
}

TEST(PointerRouting, ReleaseOutsideTheButtonDoesNotClick) {
    ButtonScene s;
    UiHarness h([&](Scene& scene) { s.build(scene); });
    h.press(kOnButton);
    h.release(kOffButton);
    EXPECT_EQ(s.probe->clicks, 0);
    EXPECT_EQ(s.probe->ups, 1);
    EXPECT_EQ(h.ui.eventSystem()->selected(), nullptr);
}

TEST(PointerRouting, ButtonHiddenWhileHeldDoesNotClick) {
    ButtonScene s;
    UiHarness h([&](Scene& scene) { s.build(scene); });
    h.press(kOnButton);
    s.button->setActive(false);
    h.release(kOnButton);
    EXPECT_EQ(s.probe->clicks, 0);
    EXPECT_EQ(h.ui.eventSystem()->selected(), nullptr);
}

TEST(PointerRouting, NonInteractableButtonDoesNothing) {
    ButtonScene s;
    UiHarness h([&](Scene& scene) {
        s.build(scene);
        s.button->getComponent<Button>()->interactable = false;
    });
    h.tap(kOnButton);
    EXPECT_EQ(s.probe->clicks, 0);
    EXPECT_EQ(s.probe->downs, 0);
    EXPECT_EQ(s.probe->ups, 0);
    EXPECT_EQ(h.ui.eventSystem()->selected(), nullptr);
}

TEST(PointerRouting, HiddenOrNonTargetButtonsAreNotPressed) {
    for (bool hide : {true, false}) {
        ButtonScene s;
        UiHarness h([&](Scene& scene) {
            s.build(scene);
            if (hide)
                s.button->setActive(false);
            else
                s.button->getComponent<Image>()->raycastTarget = false;
        });
        h.tap(kOnButton);
        EXPECT_EQ(s.probe->clicks, 0) << hide;
        EXPECT_EQ(s.game->gameTaps, 1) << hide;
    }
}

// A full-screen touch target above the button (a dimmed backdrop) takes presses without a
// button of its own: nothing is selected, and the button under it is not pressed.
TEST(PointerRouting, TargetWithoutButtonBlocksTheButtonBelow) {
    ButtonScene s;
    GameObject* overlay = nullptr;
    UiHarness h([&](Scene& scene) {
        s.build(scene);
        GameObject& top = createCanvas(scene, "Overlay", 1);
        overlay = &createElement(top.transform(), "Dim",
                                 {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        overlay->addComponent<Image>();
    });
    auto& overlayProbe = overlay->addComponent<ButtonProbe>();
    h.tap(kOnButton);
    EXPECT_EQ(s.probe->downs, 0);
    EXPECT_EQ(s.probe->clicks, 0);
    EXPECT_EQ(overlayProbe.downs, 1);  // it still hears the pointer itself
    EXPECT_EQ(overlayProbe.ups, 1);
    EXPECT_EQ(s.game->gameTaps, 1);
}

}  // namespace
}  // namespace eng::test
