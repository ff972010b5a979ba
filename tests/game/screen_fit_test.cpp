// The game on screens of other shapes than the reference 9:16: the camera stands back on tall
// screens so the track keeps its width, and every canvas matches the width of tall screens and
// the height of wider ones, also after the window is resized.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game_fixture.h"

namespace ruzar::test {
namespace {

using ScreenFit = GameTest;

struct Shape {
    int width, height;
    float cameraScale;  // of the camera's offset in its rig
    float match;        // every canvas scaler's width-or-height weight
};

// The scene's screen-space canvases, each with its scaler.
std::vector<const eng::CanvasScaler*> scalers(const eng::Scene& scene) {
    std::vector<const eng::CanvasScaler*> out;
    for (const eng::Transform* root : scene.roots())
        if (const auto* scaler = root->gameObject().getComponent<eng::CanvasScaler>())
            out.push_back(scaler);
    return out;
}

void expectMatch(const eng::Scene& scene, float match) {
    const std::vector<const eng::CanvasScaler*> all = scalers(scene);
    EXPECT_GE(all.size(), 3u);  // the game's, the fade's and the notice's at least
    for (const eng::CanvasScaler* scaler : all)
        EXPECT_EQ(scaler->matchWidthOrHeight, match) << scaler->gameObject().name();
}

TEST_F(ScreenFit, TallScreensMoveTheCameraBackAndEveryCanvasMatchesTheirWidth) {
    const Shape shapes[] = {
        {720, 1280, 1, 0},        {1080, 1920, 1, 0},        {1080, 2400, 1.25f, 0},
        {1536, 2048, 1, 1},       {1080, 1860, 0.96875f, 0}, {1080, 2340, 1.21875f, 0},
        {1080, 2520, 1.3125f, 0}, {1200, 1920, 1, 1},  // 0.625: wider than tall
    };
    eng::Vec3 reference{0};
    for (const Shape& c : shapes) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        resetLaunchState();
        platform.headless.setScreenSize(c.width, c.height);
        startGame();
        const eng::Transform& camera = eng::RenderWorld::of(game())->mainCamera()->transform();
        EXPECT_EQ(camera.parent()->gameObject().name(), "CameraRig");
        if (c.width == 720) reference = camera.localPosition();
        EXPECT_EQ(camera.localPosition(), reference * c.cameraScale);
        expectMatch(scene(), c.match);

        // The machine keeps the camera at the fitted offset as it drives.
        game().GameStart();
        frames(30);
        const eng::Vec3 offset = camera.position() - scr_Player::tr->position();
        EXPECT_NEAR(glm::length(offset - reference * c.cameraScale), 0, 1e-3f);

        engine->loadScene(1);  // the map's canvases fit the same way
        frames(1);
        expectMatch(scene(), c.match);
    }
}

TEST_F(ScreenFit, AResizedWindowRefitsTheCanvases) {
    startGame();
    expectMatch(scene(), 0);
    for (const Shape& c :
         {Shape{1536, 2048, 1, 1}, Shape{1080, 2400, 1, 0}, Shape{900, 1200, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        platform.headless.setScreenSize(c.width, c.height);
        frames(1);
        expectMatch(scene(), c.match);
    }
}

}  // namespace
}  // namespace ruzar::test
