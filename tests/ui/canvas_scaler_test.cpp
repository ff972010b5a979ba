/*
 * Checks how a canvas scaler fits a 720 x 1280 reference layout to screens of other sizes and
 * shapes. Each case builds a canvas with one element pinned to its top right corner, then compares
 * the scale factor, the canvas size in reference units and the element's corners in pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

struct ScalerCase {
    int width, height;
    // 0 scales by the width ratio alone, 1 by the height ratio alone; values between blend the
    // two.
    float match;
    float scale;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// The canvas covers the screen in reference units, and an element pinned to the top right
// corner lands on the screen's corner at the scaled size.
TEST_P(CanvasScalerTest, ScalesTheReferenceLayoutToTheScreen) {
    const ScalerCase c = GetParam();
    GameObject* canvas = nullptr;
    GameObject* corner = nullptr;
    UiHarness h(
        [&](Scene& scene) {
            canvas = &createCanvas(scene, "Canvas");
            canvas->getComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
            corner = &createElement(canvas->transform(), "Gems",
                                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}});
        },
        c.width, c.height);

    const Vec2 screen(c.width, c.height);
    EXPECT_NEAR(canvas->getComponent<CanvasScaler>()->scaleFactor(screen), c.scale, 1e-4f);
    const auto* rect = canvas->getComponent<RectTransform>();
    EXPECT_NEAR(rect->width(), c.width / c.scale, 0.01f);
    EXPECT_NEAR(rect->height(), c.height / c.scale, 0.01f);

    const UiElement* e = elementOf(h.ui, *corner);
    // Stops the test here if the element was not laid out, since e is dereferenced below.
    ASSERT_NE(e, nullptr);
    const Vec2 topRight = pixelAt(*e, {1, 1});
    const Vec2 bottomLeft = pixelAt(*e, {0, 0});
    EXPECT_NEAR(topRight.x, c.width, 0.01f);
    // Pixel y runs downwards, so the top edge is 0 and the element's bottom lies at a positive y.
    EXPECT_NEAR(topRight.y, 0, 0.01f);
    // The element is 100 units square by default: at scale 1.5 on a 1080 wide screen its left edge
    // is at 1080 - 150 = 930.
    EXPECT_NEAR(bottomLeft.x, c.width - 100 * c.scale, 0.01f);
    EXPECT_NEAR(bottomLeft.y, 100 * c.scale, 0.01f);
}

// For 1080 x 2340 the ratios are 1080 / 720 = 1.5 and 2340 / 1280 = 1.828125. Match 0.5 expects
// their geometric mean, sqrt(1.5 × 1.828125) ≈ 1.656, not the arithmetic 1.664.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{720, 1280, 0, 1}, ScalerCase{720, 1280, 1, 1},
                                           ScalerCase{1080, 2340, 0, 1.5f},
                                           ScalerCase{1080, 2340, 1, 1.828125f},
                                           ScalerCase{1080, 2340, 0.5f, 1.6559552f},
                                           ScalerCase{1536, 2048, 0, 2.1333333f},
                                           ScalerCase{1536, 2048, 1, 1.6f}));

}  // namespace
}  // namespace eng::test
