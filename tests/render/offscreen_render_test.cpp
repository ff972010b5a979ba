// Renders small scenes with the GL renderer on SDL's offscreen driver and checks the pixels.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/sdl_platform.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/directional_light.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_world.h"
#include "scene_fixture.h"

namespace {

using eng::Color;
using eng::RowSpan;
using eng::Vec3;

// Pixel positions in the tests depend on this size. Both sides are even, so at half scale the
// scene is exactly 45 by 80.
constexpr int kWidth = 90, kHeight = 160;

// Channels from 0 to 255, without alpha. Tests add and subtract them, so they are held as int.
struct Rgb {
    int r, g, b;
};

// The renderer in an offscreen window; each frame's pixels are read just before presenting.
struct OffscreenScene {
    // Declared before the renderer and so destroyed after it: the renderer's present callback
    // swaps this window.
    std::unique_ptr<eng::SdlPlatform> platform;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::Engine> engine;
    eng::RenderWorld world;
    // RGBA bytes of the last presented frame, bottom row first as glReadPixels delivers them.
    std::vector<uint8_t> pixels;
    // Counts runs of the present callback, not calls of frame(): with a frame in flight one call
    // can present no frame or, when the mode is switched off, two.
    int presents = 0;

    // Builds the scene and draws one frame, so the pixels can be read as soon as the constructor
    // returns. A lambda passed as `build` may capture the test's locals by reference, since the
    // scene is built in here.
    explicit OffscreenScene(eng::SceneBuilder build) {
        // Set before the platform is created, because SDL reads this variable when its video
        // subsystem starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        eng::SdlWindowConfig config;
        config.width = kWidth;
        config.height = kHeight;
        config.offscreen = true;
        config.dataDir = ".";
        std::string error;
        platform = eng::SdlPlatform::create(config, error);
        if (!platform) throw std::runtime_error(error);
        // The lambda keeps `this`, which stays valid because the struct can be neither copied nor
        // moved. It reads before swapping, as the back buffer's contents are not guaranteed after
        // a swap.
        renderer = std::make_unique<eng::Renderer>([this] {
            // With four bytes a pixel a row is 360 bytes, a multiple of GL's default pack
            // alignment of 4, so the rows follow one another without padding.
            pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
            glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            platform->swapWindow();
            ++presents;
        });
        engine = std::make_unique<eng::Engine>(*platform);
        engine->addModule(world);
        engine->addModule(*renderer);
        engine->registerScene(0, std::move(build));
        engine->loadScene(0);
        frame();
    }
    // `world` is declared after `engine` and would be destroyed before it, while the engine still
    // has it as a module. Resetting the engine first lets it unload the scene with world, renderer
    // and platform all alive.
    ~OffscreenScene() { engine.reset(); }
    void frame() { engine->frame(1.0f / 60); }
    // x, y from the top left, as on screen.
    Rgb at(int x, int y) const {
        // GL's first row is the bottom one, so y is flipped: y = 0 reads row 159 and y = 159 reads
        // row 0. The position must lie inside the window; it is not checked.
        const uint8_t* p = &pixels[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }
    Rgb centre() const { return at(kWidth / 2, kHeight / 2); }
};

// Scales the wanted channels from 0..1 to bytes and ignores alpha. A wanted 0.5 becomes 127.5,
// which no byte equals, so a tolerance of 0 works only for channels that are exactly 0 or 1.
void expectNear(Rgb got, Color want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r * 255, tolerance);
    EXPECT_NEAR(got.g, want.g * 255, tolerance);
    EXPECT_NEAR(got.b, want.b * 255, tolerance);
}

// An interface batch of one rectangle at the screen's top left, `size` pixels.
eng::UiBatch uiRectangle(eng::Vec2 size, Color color) {
    eng::UiBatch batch;
    // Two triangles sharing the diagonal from the top left to the bottom right corner: (0,0),
    // (w,0), (w,h) and (0,0), (w,h), (0,h).
    for (eng::Vec2 c :
         {eng::Vec2(0, 0), eng::Vec2(size.x, 0), size, eng::Vec2(0, 0), size, eng::Vec2(0, size.y)})
        batch.vertices.push_back({Vec3(c, 0), {0, 0}, color});
    return batch;
}

const eng::Vec2 kScreen(kWidth, kHeight);

// An interface list of one square at the screen's top left, `size` pixels wide.
eng::UiDrawList uiSquare(float size, Color color) {
    eng::UiDrawList ui;
    ui.batches.push_back(uiRectangle(eng::Vec2(size), color));
    return ui;
}

// The look of the scene's engine, set while the scene is built.
eng::RenderSettings& lookOf(eng::Scene& scene) {
    // The module pointer is not checked: the world must be added to the engine before the scene is
    // loaded, as OffscreenScene does.
    return scene.engine().module<eng::RenderWorld>()->settings;
}

// Fog would mix an object's colour with another by depth, and many tests compare exact bytes.
void noFog(eng::Scene& scene) {
    lookOf(scene).fog = false;
}

TEST(OffscreenRender, ARedUnlitCubeShowsRedWhereItStandsOverTheSky) {
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        addCube(scene, "Cube", unlit({1, 0, 0, 1}), {0, 0, 0});
    });
    expectNear(s.centre(), {1, 0, 0, 1}, 0);
    // Above the cube the sky, below it the horizon's fog colour: not blank, not all red.
    std::set<int> colours;
    // Every fourth pixel both ways gives 23 by 40 samples, enough to meet the sky, the horizon and
    // the cube.
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const Rgb p = s.at(x, y);
            // Packs the channels into one int that the set can order; pure red becomes 0xFF0000.
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 3u);
    const Rgb corner = s.at(0, 0);
    EXPECT_FALSE(corner.r == 255 && corner.g == 0 && corner.b == 0);
}

// A red diamond on black: drawn once a pixel its edges are stairs of red and black; smoothed, by
// samples or by the edge filter where its material asks for it, the pixels its edges cross take
// shades in between, and every pixel away from an edge keeps its colour.
TEST(OffscreenRender, SmoothedScenesShadeTheirEdgesAndKeepTheirFlatAreas) {
    const std::shared_ptr<eng::Material> red = unlit({1, 0, 0, 1});
    OffscreenScene s([&](eng::Scene& scene) {
        noFog(scene);
        eng::Camera& camera = addMainCamera(scene, {0, 0, -5});
        camera.clear = eng::Camera::Clear::SolidColor;
        camera.backgroundColor = {0, 0, 0, 1};
        addCube(scene, "Diamond", red, {0, 0, 0}).transform().setLocalEulerAngles({0, 0, 45});
    });
    const auto inBetween = [&s] {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += s.at(x, y).r > 20 && s.at(x, y).r < 235;
        return n;
    };
    EXPECT_EQ(inBetween(), 0);
    // Pixels changed from the hard picture whose neighbours there all share their colour.
    std::vector<int> hard(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) hard[y * kWidth + x] = s.at(x, y).r;
    const auto changedAwayFromEdges = [&] {
        int n = 0;
        for (int y = 1; y + 1 < kHeight; ++y)
            for (int x = 1; x + 1 < kWidth; ++x) {
                const int was = hard[y * kWidth + x];
                bool flat = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        flat &= hard[(y + dy) * kWidth + x + dx] == was;
                n += flat && s.at(x, y).r != was;
            }
        return n;
    };
    struct Smoothing {
        const char* name;
        int samples;
        bool edgeFilter, smoothEdges;
        bool smoothed;
    };
    for (const Smoothing& c :
         {Smoothing{"samples", 4, false, false, true},
          Smoothing{"edge filter", 0, true, true, true},
          Smoothing{"edge filter, the material not asking", 0, true, false, false},
          Smoothing{"the material asking, no filter", 0, false, true, false}}) {
        SCOPED_TRACE(c.name);
        s.renderer->setSceneSamples(c.samples);
        s.renderer->setSceneEdgeFilter(c.edgeFilter);
        red->smoothEdges = c.smoothEdges;
        s.frame();
        expectNear(s.centre(), {1, 0, 0, 1}, 0);
        if (c.smoothed)
            EXPECT_GT(inBetween(), 40);  // along the diamond's four edges
        else
            EXPECT_EQ(inBetween(), 0);
        EXPECT_EQ(changedAwayFromEdges(), 0);
    }
    // Multisampled scenes are not filtered again.
    s.renderer->setSceneSamples(4);
    s.renderer->setSceneEdgeFilter(false);
    s.frame();
    const std::vector<uint8_t> sampled = s.pixels;
    s.renderer->setSceneEdgeFilter(true);
    s.frame();
    EXPECT_EQ(s.pixels, sampled);
}

// The screen has no depth buffer of its own: the scenes draw into a buffer with one.
TEST(OffscreenRender, ANearCubeHidesAFarOneBehindItInEitherOrder) {
    // Either order alone could pass by luck of overdrawing: if the later object simply won, the
    // far cube would show when the near one is listed first.
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near listed first" : "far listed first");
        OffscreenScene s([&](eng::Scene& scene) {
            noFog(scene);
            addMainCamera(scene, {0, 0, -5});
            const auto addNear = [&] { addCube(scene, "Near", unlit({1, 0, 0, 1}), {0, 0, 0}); };
            if (nearFirst) addNear();
            // Three units wide around z = 4, its front face is at 2.5, behind the near cube's back
            // at 0.5.
            addCube(scene, "Far", unlit({0, 0, 1, 1}), {0, 0, 4})
                .transform()
                .setLocalScale(Vec3(3));
            if (!nearFirst) addNear();
        });
        expectNear(s.centre(), {1, 0, 0, 1}, 0);
    }
}

TEST(OffscreenRender, FogTintsFarObjectsTowardsTheFogColourByDepth) {
    const Color fog{0.2f, 0.4f, 1.0f, 1};
    OffscreenScene s([&](eng::Scene& scene) {
        eng::RenderSettings& look = lookOf(scene);
        look.fog = true;
        look.fogColor = fog;
        look.fogStart = 0;
        look.fogEnd = 100;
        // With the camera at the origin looking along +z, a point's depth is simply its z.
        addMainCamera(scene, {0, 0, 0});
        // A near cube low in the view and a wide wall farther up: front faces at depth 2 and 60.
        addCube(scene, "Near", unlit({1, 1, 1, 1}), {0, -0.9f, 2.5f});
        // Two units thick around z = 61, so the front face is at 60. Its height of 20 around y =
        // 10 starts at y = 0, which keeps it clear of the point sampled on the near cube below.
        addCube(scene, "Far", unlit({1, 1, 1, 1}), {0, 10, 61})
            .transform()
            .setLocalScale({60, 20, 2});
    });
    // Linear fog over white, with t as depth / 100 because fog runs from 0 to 100. At depth 60 red
    // is 1 + (0.2 - 1) * 0.6 = 0.52, about 133 as a byte.
    auto mixed = [&](float t) {
        return Color{1 + (fog.r - 1) * t, 1 + (fog.g - 1) * t, 1 + (fog.b - 1) * t, 1};
    };
    eng::Camera& camera = *s.world.mainCamera();
    // The screen point goes to at() unflipped, so both count y from the top. The cast drops the
    // fraction, which picks the pixel containing the point.
    auto pixel = [&](Vec3 world) {
        const Vec3 p = camera.worldToScreenPoint(world);
        return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    expectNear(pixel({0, -0.9f, 2}), mixed(2.0f / 100), 3);
    expectNear(pixel({0, 5, 60}), mixed(60.0f / 100), 3);
}

TEST(OffscreenRender, AMaterialColourChangeShowsOnEveryRendererSharingIt) {
    auto shared = unlit({1, 0, 0, 1});
    OffscreenScene s([&](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -8});
        addCube(scene, "Left", shared, {-1.2f, 0, 0});
        addCube(scene, "Right", shared, {1.2f, 0, 0});
    });
    // These columns must fall inside the two cubes as seen from 8 units away; after moving the
    // camera or the cubes, choose them anew.
    const int left = kWidth / 2 - 18, right = kWidth / 2 + 18;
    expectNear(s.at(left, kHeight / 2), {1, 0, 0, 1}, 0);
    expectNear(s.at(right, kHeight / 2), {1, 0, 0, 1}, 0);
    // Only the material is touched and no renderer is told, so a colour cached when the scene was
    // loaded would still show red.
    shared->color = {0, 1, 0, 1};
    s.frame();
    expectNear(s.at(left, kHeight / 2), {0, 1, 0, 1}, 0);
    expectNear(s.at(right, kHeight / 2), {0, 1, 0, 1}, 0);
}

TEST(OffscreenRender, WithAFrameInFlightEachFrameIsPresentedWhenTheNextStartsToDraw) {
    auto paint = unlit({1, 0, 0, 1});
    OffscreenScene s([&](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        addCube(scene, "Cube", paint, {0, 0, 0});
    });
    // The constructor's frame is already out: without a frame in flight, drawing and presenting
    // happen in the same call.
    ASSERT_EQ(s.presents, 1);
    s.renderer->setFrameInFlight(true);
    paint->color = {0, 1, 0, 1};
    s.frame();  // green is drawn and waits
    EXPECT_EQ(s.presents, 1);
    paint->color = {0, 0, 1, 1};
    s.frame();  // green is presented, blue waits
    EXPECT_EQ(s.presents, 2);
    // The blue frame has been drawn but not read back, so `pixels` still holds the green one.
    expectNear(s.centre(), {0, 1, 0, 1}, 0);
    s.renderer->setFrameInFlight(false);
    paint->color = {1, 1, 1, 1};
    s.frame();  // blue, then white at once
    // No frame is dropped when the mode ends: red was the first present, green the second, blue
    // the third and white the fourth.
    EXPECT_EQ(s.presents, 4);
    expectNear(s.centre(), {1, 1, 1, 1}, 0);
}

TEST(OffscreenRender, DisabledRenderersAndTheBackOfAMirroredCubeAreNotDrawn) {
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        // A negative scale on one axis reverses the triangles' winding, which is what back-face
        // culling goes by.
        addCube(scene, "Cube", unlit({1, 0, 0, 1}), {0, 0, 0})
            .transform()
            .setLocalScale({-1, 1, 1});
    });
    // Mirrored, its faces still face out: the front is drawn, not culled.
    expectNear(s.centre(), {1, 0, 0, 1}, 0);
    s.engine->scene()->find("Cube")->getComponent<eng::MeshRenderer>()->setEnabled(false);
    s.frame();
    // What shows behind the cube is left open, as the sky decides it; it just must not be the
    // cube's red.
    const Rgb sky = s.centre();
    EXPECT_FALSE(sky.r == 255 && sky.g == 0);
}

TEST(OffscreenRender, LitFacesTowardsTheSunAreBrighterAndBlobShadowsDarkenTheGround) {
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        eng::GameObject& sun = scene.create("Sun");
        sun.transform().setLocalEulerAngles({90, 0, 0});  // straight down
        sun.addComponent<eng::DirectionalLight>();
        // Six units up and six back, pitched down by 45 degrees, the camera looks straight at the
        // origin.
        addMainCamera(scene, {0, 6, -6}).transform().setLocalEulerAngles({45, 0, 0});
        auto sand = std::make_shared<eng::Material>("sand", Color{0.9f, 0.8f, 0.6f, 1});
        // One unit thick around y = -0.5, so the ground's surface is at y = 0, where the ball's
        // cube stands.
        addCube(scene, "Ground", sand, {0, -0.5f, 0}).transform().setLocalScale({40, 1, 40});
        auto ball = std::make_shared<eng::Material>("ball", Color{1, 1, 1, 1});
        eng::GameObject& b = addCube(scene, "Ball", ball, {0, 0.5f, 0});
        // The cube reaches 0.5 from its centre, so a radius of 1.5 lets the shadow show a full
        // unit beyond its faces.
        b.addComponent<eng::BlobShadow>().radius = 1.5f;
    });
    eng::Camera& camera = *s.world.mainCamera();
    auto pixel = [&](Vec3 world) {
        const Vec3 p = camera.worldToScreenPoint(world);
        return s.at(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Both points are on the same white cube, so only the lighting differs: the top faces the sun
    // head-on, the front face is edge-on to it.
    const Rgb top = pixel({0, 1.0f, 0.1f}), side = pixel({0, 0.6f, -0.5f});
    EXPECT_GT(top.r + top.g + top.b, side.r + side.g + side.b + 60);
    // The shadow shows around the cube (it reaches past it); open ground stays bright.
    const Rgb shaded = pixel({0, 0, -0.8f}), open = pixel({1.8f, 0, -0.8f});
    // The shaded point is 0.8 from the shadow's centre, within the radius of 1.5; the open one, at
    // x = 1.8 and z = -0.8, is about 1.97 away and outside it.
    EXPECT_LT(shaded.r + shaded.g + shaded.b + 30, open.r + open.g + open.b);
}

TEST(OffscreenRender, ParticlesAndTheInterfaceDrawOverTheScene) {
    // A cloud of big puffs around the effect.
    static constexpr eng::ParticlePreset kCloud{.burst = 60,
                                                .lifetimeMin = 0.5f,
                                                .lifetimeMax = 0.9f,
                                                .speedMax = 3,
                                                .spread = 1,
                                                .sizeMin = 1,
                                                .sizeMax = 2};
    const Color blue{0, 0, 1, 1};
    const eng::UiDrawList ui = uiSquare(20, blue);
    eng::ParticleEffect* effect = nullptr;
    OffscreenScene s([&](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        eng::GameObject& fx = scene.create("Fx");
        effect = &fx.addComponent<eng::ParticleEffect>();
        scene.engine().module<eng::RenderWorld>()->particlePresets = {&kCloud, 1};
        effect->preset = 0;
        effect->startColor = {1, 0.5f, 0, 1};
    });
    const Rgb before = s.centre();
    s.renderer->setUiDrawList(&ui);
    effect->play();
    s.frame();
    const Rgb after = s.centre();
    EXPECT_GT(after.r - after.b, before.r - before.b + 40) << "orange puffs in the middle";
    expectNear(s.at(5, 5), blue, 0);  // the interface quad at the top left, in pixels
    EXPECT_NE(s.at(30, 5).b, 255);
}

// The shop's arrangement: a second camera in the right half of the screen clears only depth and
// draws its own object set, unfogged, over its backdrop, which dims the main camera's view; the
// main camera leaves that set out.
TEST(OffscreenRender, ASecondCameraDrawsItsObjectSetInItsViewportOverItsBackdrop) {
    eng::Camera* display = nullptr;
    OffscreenScene s([&](eng::Scene& scene) {
        eng::Camera& main = addMainCamera(scene, {0, 0, -5});
        main.clear = eng::Camera::Clear::SolidColor;
        main.backgroundColor = {0, 1, 0, 1};
        eng::GameObject& set = scene.create("Display");
        // The parent stays at the origin, so the cube is 100 units out in the world too. The main
        // camera stands at the same place as the display camera and would see the cube if it did
        // not leave the set out.
        addCube(scene, "Skin", unlit({1, 0, 0, 1}), {0, 0, 100})
            .transform()
            .setParent(&set.transform(), false);
        set.transform().child(0)->setLocalScale({20, 20, 20});
        eng::GameObject& object = scene.create("DisplayCamera");
        object.transform().setLocalPosition({0, 0, -5});
        display = &object.addComponent<eng::Camera>();
        // Clearing depth alone keeps the colours already drawn, so the dimmed main view remains
        // around the set.
        display->clear = eng::Camera::Clear::DepthOnly;
        display->depth = 1;
        display->fog = false;
        // Viewports are fractions of the screen: this one covers columns 45 to 89 at full height,
        // with its centre at column 67.
        display->viewportOrigin = {0.5f, 0};
        display->viewportSize = {0.5f, 1};
        display->objectSet = &set.transform();
    });
    // Filled after the scene is built, because the backdrop needs the display camera's pointer.
    // The constructor's frame had no interface, so another frame follows.
    eng::UiDrawList ui;
    eng::UiBatch dim = uiRectangle(kScreen, {0, 0, 1, 0.5f});
    dim.backdropOf = display;
    ui.batches.push_back(dim);
    s.renderer->setUiDrawList(&ui);
    s.frame();
    // Blue at alpha 0.5 over pure green leaves half of each.
    const Color dimmedGreen{0, 0.5f, 0.5f, 1};
    // Undimmed red shows that the backdrop was drawn before the set and not over it.
    expectNear(s.at(kWidth * 3 / 4, kHeight / 2), {1, 0, 0, 1});  // the set, over the backdrop
    expectNear(s.at(kWidth * 3 / 4, 10), dimmedGreen);            // the main view stays around it
    // Column 40 is left of the display's half, but so near the middle of the main view that the
    // cube would cover it if the main camera drew the set.
    expectNear(s.at(kWidth * 4 / 9, kHeight / 2), dimmedGreen);   // not drawn by the main camera
}

TEST(OffscreenRender, OverThePixelBudgetTheSceneDrawsSmallerAndTheInterfaceStaysSharp) {
    const Color blue{0, 0, 1, 1};
    // An odd width: at half scale one scene pixel covers columns 20 and 21 together, so only an
    // interface drawn at full resolution can end between them.
    const eng::UiDrawList ui = uiSquare(21, blue);
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        addCube(scene, "Cube", unlit({1, 0, 0, 1}), {0, 0, 0});
        // A second camera keeps to its viewport, the bottom right quarter, at any scale.
        eng::GameObject& set = scene.create("Display");
        addCube(scene, "Green", unlit({0, 1, 0, 1}), {0, 0, 100})
            .transform()
            .setParent(&set.transform(), false);
        set.transform().child(0)->setLocalScale({60, 60, 60});
        eng::GameObject& object = scene.create("DisplayCamera");
        object.transform().setLocalPosition({0, 0, -5});
        auto& display = object.addComponent<eng::Camera>();
        display.clear = eng::Camera::Clear::DepthOnly;
        display.depth = 1;
        // Viewport y counts from the bottom, unlike at(), so an origin of y = 0 means the lower
        // half.
        display.viewportOrigin = {0.5f, 0};
        display.viewportSize = {0.5f, 0.5f};
        display.objectSet = &set.transform();
    });
    s.renderer->setUiDrawList(&ui);
    s.renderer->setScenePixelBudget(kWidth * kHeight);  // fits: full resolution
    s.frame();
    EXPECT_EQ(s.renderer->sceneScale(), 1.0f);
    // A quarter of the pixels is reached by halving each side: 45 by 80 is 3600.
    s.renderer->setScenePixelBudget(kWidth * kHeight / 4);
    s.frame();
    EXPECT_FLOAT_EQ(s.renderer->sceneScale(), 0.5f);
    expectNear(s.centre(), {1, 0, 0, 1}, 0);  // the scene, stretched over the screen
    expectNear(s.at(kWidth * 3 / 4, kHeight * 3 / 4), {0, 1, 0, 1}, 0);
    // The bottom left and top right quarters lie outside the second camera's viewport, so its
    // green must not spill into them at the smaller scale.
    EXPECT_LT(s.at(kWidth / 4, kHeight * 3 / 4).g, 250);
    EXPECT_LT(s.at(kWidth * 3 / 4, kHeight / 4).g, 250);
    // At half the size each scene pixel covers a block of 2 x 2, the cube's edges too.
    const auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (int x = 0; x < kWidth; x += 2) {
        EXPECT_TRUE(same(s.at(x, kHeight / 2), s.at(x + 1, kHeight / 2))) << x;
        // Rows 80 and 81 from the top are GL rows 79 and 78, which halve to the same scene row,
        // 39. An odd starting row would straddle two.
        EXPECT_TRUE(same(s.at(x, kHeight / 2), s.at(x, kHeight / 2 + 1))) << x;
    }
    // The interface's edge falls between two screen pixels, not between two scene pixels.
    expectNear(s.at(20, 5), blue, 0);
    // Just past the square the blue must match open sky farther along the same row, so the edge
    // does not bleed.
    EXPECT_EQ(s.at(21, 5).b, s.at(40, 5).b);
}

TEST(OffscreenRender, FromHalfTheSizeDownTheSceneScaleIsTheNearestWholeFraction) {
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        addCube(scene, "Cube", unlit({1, 0, 0, 1}), {0, 0, 0});
    });
    struct Case {
        long budget;
        float scale;
    };
    constexpr long kAll = kWidth * kHeight;
    // The side scale is the root of the budget's share. 9/16 gives 0.75, above a half, and is used
    // as it is. 1/5 gives 0.447, nearer to 1/2 than to 1/3; 1/7 gives 0.378, nearer to 1/3.
    // Nearest can mean over budget: 1/2 draws 3600 pixels where 2880 were allowed.
    for (const Case& c : {Case{kAll * 9 / 16, 0.75f}, Case{kAll / 5, 1.0f / 2},
                          Case{kAll / 7, 1.0f / 3}, Case{kAll / 9, 1.0f / 3}}) {
        s.renderer->setScenePixelBudget(c.budget);
        s.frame();
        EXPECT_FLOAT_EQ(s.renderer->sceneScale(), c.scale) << c.budget;
        expectNear(s.centre(), {1, 0, 0, 1}, 0);
    }
}

// A soft full-screen dim, listed after a sharp square, still draws under it, and over the
// whole scaled scene, whichever viewport the last camera drew in.
TEST(OffscreenRender, SoftInterfaceLayersDrawWithTheSceneUnderTheSharpOnes) {
    const Color blue{0, 0, 1, 1};
    eng::UiDrawList ui = uiSquare(21, blue);
    eng::UiBatch dim = uiRectangle(kScreen, {0, 0, 0, 0.5f});
    dim.soft = true;
    ui.batches.push_back(dim);
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        eng::Camera& main = addMainCamera(scene, {0, 0, -5});
        main.clear = eng::Camera::Clear::SolidColor;
        main.backgroundColor = {1, 0, 0, 1};
        eng::GameObject& object = scene.create("CornerCamera");
        auto& corner = object.addComponent<eng::Camera>();
        // This camera draws after the main one and leaves a quarter-size viewport behind. A dim
        // that inherited it would cover only one corner of the screen.
        corner.clear = eng::Camera::Clear::DepthOnly;
        corner.depth = 1;
        corner.viewportSize = {0.25f, 0.25f};
    });
    s.renderer->setUiDrawList(&ui);
    // The first budget fits the full resolution, the second halves each side; the layering must be
    // the same in both.
    for (const long budget : {kWidth * kHeight, kWidth * kHeight / 4}) {
        SCOPED_TRACE(budget);
        s.renderer->setScenePixelBudget(budget);
        s.frame();
        // Exact blue shows that the square lies over the dim, which would otherwise have halved
        // it.
        expectNear(s.at(5, 5), blue, 0);
        // Just beside the square, the middle and three corners; the fourth corner is under the
        // square. Red under black at alpha 0.5 is 127.5, hence the tolerance.
        for (const auto& [x, y] : {std::pair{30, 5},
                                   {kWidth / 2, kHeight / 2},
                                   {kWidth - 1, 0},
                                   {0, kHeight - 1},
                                   {kWidth - 1, kHeight - 1}})
            expectNear(s.at(x, y), {0.5f, 0, 0, 1}, 3);
    }
}

// A texture changed in some of its rows shows the change where it is drawn at its size and where
// it is drawn smaller, from its mip levels; the rows left alone keep their colour.
TEST(OffscreenRender, RowsChangedInATextureShowAtEverySizeItIsDrawn) {
    eng::Texture texture("halves", 64, 64);
    const auto paint = [&](RowSpan rows, uint8_t r, uint8_t b) {
        for (int y = rows.begin; y < rows.end; ++y)
            for (int x = 0; x < texture.width; ++x) texture.setPixel(x, y, r, 0, b);
    };
    paint({0, 64}, 255, 0);
    eng::UiDrawList ui;
    for (const auto& [corner, size] : {std::pair{eng::Vec2(0, 0), 64.0f}, {{70, 0}, 16.0f}}) {
        eng::UiBatch& batch = ui.batches.emplace_back();
        batch.texture = &texture;
        for (const eng::Vec2 uv : {eng::Vec2(0, 0), eng::Vec2(1, 0), eng::Vec2(1, 1),
                                   eng::Vec2(0, 0), eng::Vec2(1, 1), eng::Vec2(0, 1)})
            batch.vertices.push_back({Vec3(corner + uv * size, 0), uv, {1, 1, 1, 1}});
    }
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
    });
    s.renderer->setUiDrawList(&ui);
    s.frame();
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (const auto& [x, y] : {std::pair{10, 10}, {10, 50}, {78, 3}, {78, 12}})
        expectNear(s.at(x, y), red, 0);

    paint({32, 64}, 0, 255);
    texture.markRowsChanged({32, 64});
    s.frame();
    expectNear(s.at(10, 10), red, 0);
    expectNear(s.at(10, 50), blue, 0);
    expectNear(s.at(78, 3), red, 2);
    expectNear(s.at(78, 12), blue, 2);
}

// Interface triangles are drawn in runs of one colour, and a texture shown at about its size
// from its first level alone: neither may change the picture.
TEST(OffscreenRender, InterfaceColoursAndMipLevelsSurviveDrawingInRunsOfOneColour) {
    eng::Texture checker("checker", 48, 48);  // one-texel black and white squares
    checker.repeat = false;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const uint8_t v = (x + y) % 2 ? 255 : 0;
            checker.setPixel(x, y, v, v, v);
        }
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    const auto quad = [](eng::UiBatch& batch, eng::Vec2 corner, float size, Color color) {
        for (const eng::Vec2 uv : {eng::Vec2(0, 0), eng::Vec2(1, 0), eng::Vec2(1, 1),
                                   eng::Vec2(0, 0), eng::Vec2(1, 1), eng::Vec2(0, 1)})
            batch.vertices.push_back({Vec3(corner + uv * size, 0), uv, color});
    };
    eng::UiDrawList ui;
    eng::UiBatch& ownSize = ui.batches.emplace_back();
    ownSize.texture = &checker;
    quad(ownSize, {0, 0}, 48, red);
    eng::UiBatch& thirdSize = ui.batches.emplace_back();
    thirdSize.texture = &checker;
    quad(thirdSize, {50, 0}, 16, white);
    eng::UiBatch& plain = ui.batches.emplace_back();
    quad(plain, {0, 50}, 20, green);
    quad(plain, {0, 70}, 20, white);
    for (size_t i = plain.vertices.size() - 6; i < plain.vertices.size(); ++i)  // top to bottom
        plain.vertices[i].color = plain.vertices[i].position.y < 80 ? red : blue;
    quad(plain, {0, 100}, 20, blue);
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
    });
    s.renderer->setUiDrawList(&ui);
    s.frame();

    expectNear(s.at(10, 10), {0, 0, 0, 1}, 0);  // texel by texel, tinted
    expectNear(s.at(11, 10), red, 0);
    // A third of its size: each pixel centre falls on one texel, so only the mip levels make it
    // the mean of its texels.
    expectNear(s.at(54, 4), {0.5f, 0.5f, 0.5f, 1}, 3);
    expectNear(s.at(10, 60), green, 0);
    expectNear(s.at(10, 79), {0.5f, 0, 0.5f, 1}, 10);  // halfway down the red-to-blue quad
    expectNear(s.at(10, 110), blue, 0);
}

TEST(OffscreenRender, AScreenshotIsThePresentedFrameTopRowFirst) {
    const eng::UiDrawList ui = uiSquare(10, {0, 1, 0, 1});
    OffscreenScene s([](eng::Scene& scene) {
        noFog(scene);
        addMainCamera(scene, {0, 0, -5});
        addCube(scene, "Cube", unlit({1, 0, 0, 1}), {0, 0, 0});
    });
    s.renderer->setUiDrawList(&ui);
    const std::string path = (std::filesystem::temp_directory_path() / "ruzar_shot.png").string();
    // Removes any file from an earlier run, so the image loaded below must come from this one.
    std::filesystem::remove(path);
    // The result is empty until a request has been carried out, which happens in the frame after
    // requestScreenshot().
    EXPECT_FALSE(s.renderer->screenshotWritten().has_value());
    s.renderer->requestScreenshot(path);
    s.frame();
    ASSERT_TRUE(s.renderer->screenshotWritten().value_or(false));

    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file has, which the index in pngAt
    // relies on.
    uint8_t* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(png);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    auto pngAt = [&](int x, int y) {
        // No flip here, unlike at(): the file's first row is the top one.
        const uint8_t* p = &png[(static_cast<size_t>(y) * w + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    expectNear(pngAt(kWidth / 2, kHeight / 2), {1, 0, 0, 1}, 0);
    // Inside the 10-pixel square at the top left, so an image stored bottom row first would fail
    // here.
    expectNear(pngAt(2, 2), {0, 1, 0, 1}, 0);
    EXPECT_EQ(png[3], 255);
    stbi_image_free(png);

    s.renderer->requestScreenshot("/nonexistent-dir/shot.png");
    s.frame();
    // value_or(true) makes a missing result fail too: only a reported failure gives false.
    EXPECT_FALSE(s.renderer->screenshotWritten().value_or(true));
}

}  // namespace
