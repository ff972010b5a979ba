#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

// A parent pinned by its bottom left corner and scaled 2x, a child pinned inside its top right
// corner, and a grandchild that stretches over the child less a margin and is turned 90 degrees.
// Worked out by hand on the 720 x 1280 reference (y up on the canvas, down in pixels):
//   parent      canvas x 100..500, y 200..400
//   child       canvas x 380..480, y 300..380
//   grandchild  80 x 60 about (430, 340), turned: canvas x 400..460, y 300..380
//               = pixels x 400..460, y 900..980
// and a bar stretched across the parent with its pivot at its right end: the pivot stands at
// the right of the anchors' span, 20 units in, so the bar covers parent x 80..180, y 10..30:
//   bar         canvas x 260..460, y 220..260 = pixels x 260..460, y 1020..1060
TEST(HitTest, FollowsAnchorsPivotsScaleAndRotationThroughTheHierarchy) {
    GameObject* target = nullptr;
    GameObject* bar = nullptr;
    UiHarness h([&](Scene& scene) {
        GameObject& canvas = createCanvas(scene, "Canvas");
        GameObject& parent = createElement(canvas.transform(), "Parent",
                                           {.anchorMin = {0, 0},
                                            .anchorMax = {0, 0},
                                            .pivot = {0, 0},
                                            .size = {200, 100},
                                            .position = {100, 200}});
        parent.transform().setLocalScale({2, 2, 1});
        GameObject& child = createElement(parent.transform(), "Child",
                                          {.anchorMin = {1, 1},
                                           .anchorMax = {1, 1},
                                           .pivot = {1, 1},
                                           .size = {50, 40},
                                           .position = {-10, -10}});
        target = &createElement(child.transform(), "Target",
                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-10, -10}});
        target->transform().setLocalEulerAngles({0, 0, 90});
        target->addComponent<Image>();
        bar = &createElement(parent.transform(), "Bar",
                             {.anchorMin = {0, 0.2f},
                              .anchorMax = {1, 0.2f},
                              .pivot = {1, 0.5f},
                              .size = {-100, 20},
                              .position = {-20, 0}});
        bar->addComponent<Image>();
    });

    struct Probe {
        Vec2 pixel;
        GameObject* hit;
    };
    const Probe probes[] = {
        {{405, 905}, target},   // near the turned rectangle's top left corner
        {{455, 975}, target},   // near its bottom right corner
        {{430, 940}, target},   // centre
        {{395, 940}, nullptr},  // inside the unturned rectangle only
        {{465, 940}, nullptr},  {{430, 895}, nullptr},  // above
        {{430, 985}, nullptr},                          // below
        {{265, 1025}, bar},     {{455, 1055}, bar},     {{255, 1040}, nullptr},
        {{465, 1040}, nullptr}, {{300, 1015}, nullptr},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(h.ui.layout().hit(p.pixel), p.hit) << p.pixel.x << ", " << p.pixel.y;
}

// Full-screen images stacked at the centre of the screen; each case spoils the top ones in one
// way and names the one that should take the press.
TEST(HitTest, TakesTheTopmostLiveTouchTarget) {
    enum Spoil { None, Inactive, NotTarget, ImageDisabled, ZeroScale, TextOnly, FlaggedText };
    struct Case {
        Spoil top;
        bool hitsTop;
    };
    const Case cases[] = {
        {None, true},       {Inactive, false}, {NotTarget, false},  {ImageDisabled, false},
        {ZeroScale, false}, {TextOnly, false}, {FlaggedText, true},
    };
    const RectPlacement fill{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
    for (const Case& c : cases) {
        GameObject *bottom = nullptr, *top = nullptr;
        UiHarness h([&](Scene& scene) {
            GameObject& canvas = createCanvas(scene, "Canvas");
            bottom = &createElement(canvas.transform(), "Bottom", fill);
            bottom->addComponent<Image>();
            top = &createElement(canvas.transform(), "Top", fill);
            if (c.top == TextOnly || c.top == FlaggedText) {
                top->addComponent<Text>().raycastTarget = c.top == FlaggedText;
            } else {
                auto& image = top->addComponent<Image>();
                image.color.a = 0;  // invisible images still catch the pointer
                image.raycastTarget = c.top != NotTarget;
                image.setEnabled(c.top != ImageDisabled);
            }
            if (c.top == Inactive) top->setActive(false);
            if (c.top == ZeroScale) top->transform().setLocalScale({0, 0, 0});
        });
        EXPECT_EQ(h.ui.layout().hit({360, 640}), c.hitsTop ? top : bottom) << "case " << c.top;
    }
}

TEST(HitTest, HigherSortingOrderCanvasesLieOnTop) {
    GameObject *front = nullptr, *back = nullptr;
    UiHarness h([&](Scene& scene) {
        GameObject& upper = createCanvas(scene, "Overlay", 10);
        front = &createElement(upper.transform(), "Front");
        front->addComponent<Image>();
        GameObject& lower = createCanvas(scene, "Hud", 0);
        back = &createElement(lower.transform(), "Back", {.size = {300, 300}});
        back->addComponent<Image>();
    });
    EXPECT_EQ(h.ui.layout().hit({360, 640}), front);
    EXPECT_EQ(h.ui.layout().hit({360 + 120, 640}), back);  // outside the 100 x 100 front
}

}  // namespace
}  // namespace eng::test
