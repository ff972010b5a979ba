#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

Image& colouredImage(Transform& parent, const char* name, Color color) {
    auto& image = createElement(parent, name).addComponent<Image>();
    image.color = color;
    return image;
}

std::vector<Color> vertexColoursInOrder(const UiDrawList& list) {
    std::vector<Color> colours;
    for (const UiBatch& b : list.batches)
        for (const UiVertex& v : b.vertices)
            if (colours.empty() || !(colours.back() == v.color)) colours.push_back(v.color);
    return colours;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kOrange{1, 0.6f, 0.2f, 1};

TEST(DrawList, HeadlessRunsMakeNoTriangles) {
    UiHarness h([](Scene& scene) {
        colouredImage(createCanvas(scene, "Canvas").transform(), "Box", kRed);
    });
    h.frame();
    EXPECT_TRUE(h.ui.drawList().batches.empty());
    h.ui.setDrawing(true);
    h.frame();
    EXPECT_FALSE(h.ui.drawList().batches.empty());
}

TEST(DrawList, SortsByCanvasOrderThenHierarchy) {
    UiHarness h([](Scene& scene) {
        colouredImage(createCanvas(scene, "Front", 5).transform(), "Top", kBlue);
        Transform& back = createCanvas(scene, "Back", 0).transform();
        Image& parent = colouredImage(back, "Parent", kRed);
        colouredImage(parent.transform(), "Child", kGreen);
    });
    h.ui.setDrawing(true);
    h.frame();
    const std::vector<Color> expected{kRed, kGreen, kBlue};
    EXPECT_EQ(vertexColoursInOrder(h.ui.drawList()), expected);
}

// Equal orders keep hierarchy order whenever the canvases became live; a canvas inside another is
// one of its elements (its own order counts for nothing); a canvas switched off draws nothing.
TEST(DrawList, CanvasesDrawInHierarchyOrderWhateverOrderTheyCameLiveIn) {
    Canvas* first = nullptr;
    Canvas* second = nullptr;
    UiHarness h([&](Scene& scene) {
        GameObject& a = createCanvas(scene, "First", 0);
        colouredImage(a.transform(), "Red", kRed);
        GameObject& inner = createCanvas(scene, "Inner", 10);
        inner.transform().setParent(&a.transform(), false);
        colouredImage(inner.transform(), "Blue", kBlue);
        GameObject& b = createCanvas(scene, "Second", 0);
        colouredImage(b.transform(), "Green", kGreen);
        first = a.getComponent<Canvas>();
        second = b.getComponent<Canvas>();
        first->setEnabled(false);
    });
    h.ui.setDrawing(true);
    h.frame();
    // With the outer canvas off, the inner one stands alone, at its own order.
    EXPECT_EQ(vertexColoursInOrder(h.ui.drawList()), (std::vector<Color>{kGreen, kBlue}));
    first->setEnabled(true);  // live after the second, first in the hierarchy
    h.frame();
    EXPECT_EQ(vertexColoursInOrder(h.ui.drawList()), (std::vector<Color>{kRed, kBlue, kGreen}));
    second->setEnabled(false);
    h.frame();
    EXPECT_EQ(vertexColoursInOrder(h.ui.drawList()), (std::vector<Color>{kRed, kBlue}));
}

// A canvas bound to a live camera is drawn as that camera's backdrop; once the camera is off it
// draws over every camera again, and its triangles never join another canvas's batch.
TEST(DrawList, ACanvasOfALiveCameraIsItsBackdrop) {
    Camera* camera = nullptr;
    UiHarness h([&](Scene& scene) {
        camera = &scene.create("Display").addComponent<Camera>();
        GameObject& backdrop = createCanvas(scene, "Backdrop", 0);
        backdrop.getComponent<Canvas>()->camera = camera;
        colouredImage(backdrop.transform(), "Dim", kRed);
        colouredImage(createCanvas(scene, "Over", 1).transform(), "Button", kRed);
    });
    h.ui.setDrawing(true);
    h.frame();
    const auto backdrops = [&] {
        std::vector<const Camera*> out;
        for (const UiBatch& b : h.ui.drawList().batches) out.push_back(b.backdropOf);
        return out;
    };
    EXPECT_EQ(backdrops(), (std::vector<const Camera*>{camera, nullptr}));
    camera->gameObject().setActive(false);
    h.frame();
    EXPECT_EQ(backdrops(), std::vector<const Camera*>{nullptr});
}

// Soft images of a screen-space canvas get batches of their own, between sharp ones of the same
// texture; a backdrop's or a world-space canvas's images are never soft.
TEST(DrawList, SoftImagesOfAScreenCanvasAreBatchedApart) {
    Camera* camera = nullptr;
    UiHarness h([&](Scene& scene) {
        Transform& screen = createCanvas(scene, "Screen", 0).transform();
        colouredImage(screen, "Sharp", kRed);
        colouredImage(screen, "Dim", kRed).soft = true;
        colouredImage(screen, "Panel", kRed);
        camera = &scene.create("Display").addComponent<Camera>();
        GameObject& backdrop = createCanvas(scene, "Backdrop", 1);
        backdrop.getComponent<Canvas>()->camera = camera;
        colouredImage(backdrop.transform(), "BackdropDim", kBlue).soft = true;
        GameObject& world = createCanvas(scene, "World", 2);
        world.getComponent<Canvas>()->mode = Canvas::Mode::WorldSpace;
        colouredImage(world.transform(), "Label", kGreen).soft = true;
    });
    h.ui.setDrawing(true);
    h.frame();
    std::vector<bool> soft;
    for (const UiBatch& b : h.ui.drawList().batches) soft.push_back(b.soft);
    // World-space canvases come first; then the screen canvas's three images, the backdrop's.
    EXPECT_EQ(soft, (std::vector<bool>{false, false, true, false, false}));
}

TEST(DrawList, NonInteractableButtonIsGreyed) {
    Button* button = nullptr;
    UiHarness h([&](Scene& scene) {
        Image& image = colouredImage(createCanvas(scene, "Canvas").transform(), "Shop", kOrange);
        button = &image.gameObject().addComponent<Button>();
    });
    h.ui.setDrawing(true);
    h.frame();
    EXPECT_EQ(h.ui.drawList().batches[0].vertices[0].color, kOrange);
    button->interactable = false;
    h.frame();
    const Color greyed = h.ui.drawList().batches[0].vertices[0].color;
    EXPECT_EQ(greyed, Button::greyed(kOrange));
    EXPECT_LT(greyed.r - greyed.b, 0.2f * (kOrange.r - kOrange.b));  // hardly any colour left
}

// The cup counter: a world-space canvas of 200 x 100 units at 0.05 world units each, above a
// cup at (0, 5, 10). Facing a camera that looks back along -z, its text reads right to left
// in world x (the camera's right is world -x); without a camera it keeps its own rotation.
TEST(DrawList, WorldSpaceCanvasesFaceTheMainCamera) {
    for (bool withCamera : {true, false}) {
        UiHarness h([&](Scene& scene) {
            if (withCamera) {
                GameObject& camera = scene.create("Main Camera");
                camera.addComponent<Camera>().isMain = true;
                camera.transform().setLocalEulerAngles({0, 180, 0});
            }
            GameObject& cup = scene.create("Cup");
            cup.transform().setLocalPosition({0, 5, 10});
            GameObject& canvas =
                createWorldCanvas(scene, "Counter", &cup.transform(), {200, 100}, 0.05f);
            auto& text = createElement(canvas.transform(), "Count",
                                       {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}})
                             .addComponent<Text>();
            text.text = "0/5";
            colouredImage(createCanvas(scene, "Hud").transform(), "Box", kRed);
        });
        h.ui.setDrawing(true);
        h.frame();
        const auto& batches = h.ui.drawList().batches;
        ASSERT_EQ(batches.size(), 2u);
        EXPECT_TRUE(batches[0].worldSpace);  // world-space canvases come first
        EXPECT_FALSE(batches[1].worldSpace);
        const auto& glyphs = batches[0].vertices;
        ASSERT_EQ(glyphs.size(), 3u * 6u);
        for (const UiVertex& v : glyphs) {
            EXPECT_NEAR(v.position.x, 0, 5.0f);
            EXPECT_NEAR(v.position.y, 5, 2.5f);
            EXPECT_NEAR(v.position.z, 10, 1e-4f);
        }
        const float firstGlyphX = glyphs[0].position.x, lastGlyphX = glyphs[12].position.x;
        EXPECT_EQ(firstGlyphX > lastGlyphX, withCamera);
    }
}

}  // namespace
}  // namespace eng::test
