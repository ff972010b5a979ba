// Frame time of a busy beach: 600 low-poly balls (instanced), 60 other meshes, trails, particles
// and an interface layer, drawn offscreen. Prints the GL renderer and the median and 99th
// percentile frame times. Run with `taskset -c 0,1` for a two-core phone-like budget.
//
//   bench_render [--frames N] [--size WxH] [--screenshot FILE.png]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "content/effects/particle_presets.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/platform/sdl_frame_loop.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"
#include "engine/render/trail.h"

namespace {

using namespace eng;

// Builds a synthetic beach scene and times an engine loop that draws it. main parses the options,
// opens an offscreen platform, fills the interface list, hooks the render world and the renderer
// into the engine, then loads scene 0, which runs buildBeach. From then on Driver carries the
// machine and the camera along the track each frame while main times runFrame and sorts the
// samples. The modules must be added before the scene is built, because buildBeach fetches the
// RenderWorld from the engine. Seeded random numbers and a fixed time step keep the workload
// repeatable between runs.
constexpr float kTrackWidth = 30;
constexpr float kTrackLength = 420;
constexpr float kSpeed = 20;  // the machine's forward speed, world units per second

// Each call makes a new material, so objects that are to share one must be given the same pointer;
// all of them carry the name "bench".
std::shared_ptr<Material> material(Color color, Material::Shading shading = Material::Shading::Lit,
                                   float gloss = 0.2f) {
    auto m = std::make_shared<Material>("bench", color);
    m->shading = shading;
    m->gloss = gloss;
    return m;
}

std::shared_ptr<Texture> sandTexture() {
    auto t = std::make_shared<Texture>("sand", 128, 128);
    Random random(7);
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            // One factor scales all three channels, so the grain varies in brightness and hardly
            // in hue. With value() between 0 and 1, n stays within 0.9 to 1 and red within 229 to
            // 255, which fits a byte.
            const float n = 0.9f + 0.1f * random.value();
            t->setPixel(x, y, static_cast<uint8_t>(255 * n), static_cast<uint8_t>(250 * n),
                        static_cast<uint8_t>(240 * n));
        }
    return t;
}

// Adds a mesh object to the scene and returns it so that the caller can go on to tag it, turn it
// or add components. Position and scale are local: relative to `parent` if one is given. Mesh and
// material are shared pointers, so many objects can use the same ones.
GameObject& place(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> mat, Vec3 position, Vec3 scale = {1, 1, 1},
                  Transform* parent = nullptr) {
    GameObject& go = scene.create(name, parent);
    go.transform().setLocalPosition(position);
    go.transform().setLocalScale(scale);
    go.addComponent<MeshFilter>().mesh = std::move(mesh);
    go.addComponent<MeshRenderer>().material = std::move(mat);
    return go;
}

// Moves the machine and the camera forward; replays the celebration effects now and then.
class Driver final : public Behaviour<Driver> {
  public:
    Ref<Transform> camera;
    // Not owned: these point at components of the scene's "Burst" objects, which must live as long
    // as this driver plays them.
    std::vector<ParticleEffect*> bursts;
    float timer = 0;

    void onFrame() override {
        const float dt = scene().engine().time().deltaTime;
        Vec3 p = transform().localPosition();
        // Nothing wraps z, so the frame count decides how far the machine gets: at 1/60 s a frame,
        // the default 30 + 600 frames cover 10.5 s, or 210 units.
        p.z += kSpeed * dt;
        // x is computed from z rather than accumulated, so the weave cannot drift off the track.
        // It swings 6 units either way, and one full swing takes 2π / 0.05, about 126 units or 6.3
        // s.
        p.x = 6 * std::sin(p.z * 0.05f);
        transform().setLocalPosition(p);
        // The camera is not a child of the machine, so it has to be moved here each frame, 16
        // units above and 22 behind. Its rotation stays as buildBeach set it.
        if (camera) camera->setLocalPosition(p + Vec3(0, 16, -22));
        timer += dt;
        // At 1/60 s a frame the bursts restart about every 90 frames, so a default run measures
        // several of them.
        if (timer >= 1.5f) {
            timer = 0;
            for (ParticleEffect* e : bursts) e->play();
        }
    }
    // Only the camera reference is shown to the visitor; `bursts` and `timer` are not.
    void fields(FieldVisitor& v) override { v.visit("camera", camera); }
};

void buildBeach(Scene& scene) {
    RenderSettings& look = scene.engine().module<RenderWorld>()->settings;
    look.fogColor = {0.80f, 0.93f, 1.0f, 1};
    look.fogStart = 40;
    look.fogEnd = 220;

    GameObject& sun = scene.create("Sun");
    sun.transform().setLocalEulerAngles({50, -30, 0});
    sun.addComponent<DirectionalLight>();

    GameObject& cameraObject = scene.create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalEulerAngles({30, 0, 0});
    cameraObject.addComponent<Camera>().fieldOfView = 60;

    // The track: sand, lane markings, low walls and water on both sides.
    auto sand = material({0.98f, 0.86f, 0.62f, 1}, Material::Shading::Lit, 0.05f);
    sand->mainTexture = sandTexture();
    // Six repeats over the 30 units of width and 80 over the 420 of length make each about 5 by
    // 5.25 units, so the grain is not stretched.
    sand->textureScale = {6, 80};
    auto box = makeBox();
    // The centre works out at z = 420 / 2 - 20 = 190, so the ground runs from -20 to 400. The
    // markings, walls and water below use 190 as a literal and must follow if kTrackLength
    // changes.
    place(scene, "Ground", box, sand, {0, -0.5f, kTrackLength / 2 - 20},
          {kTrackWidth, 1, kTrackLength});
    auto marking = material({1.0f, 0.55f, 0.45f, 1});
    auto wall = material({1.0f, 0.97f, 0.92f, 1});
    auto water = material({0.25f, 0.75f, 0.92f, 1}, Material::Shading::Lit, 0.7f);
    // Mirrors the strips about x = 0. The offsets count from the track's edge at 15: a wall 0.8
    // wide centred at 15.4 starts right at the edge, and so does the water, 120 wide and centred
    // at 75.
    for (float side : {-1.0f, 1.0f}) {
        place(scene, "Marking", box, marking, {side * (kTrackWidth / 2 - 1.2f), 0.01f, 190},
              {0.6f, 0.04f, kTrackLength});
        place(scene, "Wall", box, wall, {side * (kTrackWidth / 2 + 0.4f), 0.4f, 190},
              {0.8f, 0.8f, kTrackLength});
        place(scene, "Water", box, water, {side * (kTrackWidth / 2 + 60), -0.6f, 190},
              {120, 1, kTrackLength + 200});
    }

    // 600 balls in six colours, in clusters along the track.
    auto ball = makeIcosphere(0.5f, 1, true);
    const Color palette[] = {{1.0f, 0.36f, 0.42f, 1},  {1.0f, 0.78f, 0.2f, 1},
                             {0.35f, 0.82f, 0.45f, 1}, {0.3f, 0.6f, 1.0f, 1},
                             {0.75f, 0.45f, 1.0f, 1},  {1.0f, 0.55f, 0.2f, 1}};
    std::vector<std::shared_ptr<Material>> ballMaterials;
    for (const Color& c : palette)
        ballMaterials.push_back(material(c, Material::Shading::Lit, 0.5f));
    // The fixed seed gives the same layout on each run. The scenery loop further down draws from
    // the same generator, so changing the number of draws per ball also moves the parasols and
    // huts.
    Random random(11);
    for (int i = 0; i < 600; ++i) {
        // Twelve clusters of 50, from z = 25 for cluster 0 to 25 + 11 * 28 = 333 for the last.
        const int cluster = i / 50;
        // Drawn anew for each ball, so a cluster holds together only along z. Across the track
        // centre and offset add up to between -13 and 13, inside the markings at 13.8.
        const Vec3 centre(random.range(-8.0f, 8.0f), 0.5f, 25.0f + cluster * 28.0f);
        const Vec3 offset(random.range(-5.0f, 5.0f), 0, random.range(-4.0f, 4.0f));
        GameObject& b = place(scene, "Ball", ball, ballMaterials[i % 6], centre + offset);
        b.setTag("Ball");
        b.addComponent<BlobShadow>().radius = 0.7f;
    }

    // 60 other meshes: parasols, palm trees and huts beside the track.
    auto pole = makeCylinder(0.12f, 0.12f, 4, 8);
    auto canopy = makeCone(2.2f, 1.0f, 10, true);
    auto trunk = makeCylinder(0.35f, 0.25f, 6, 7, true, true);
    auto leaves = makeIcosphere(1.6f, 1, true);
    auto hut = makeRoundedBox({4, 3, 4}, 0.3f, 2);
    auto roof = makeCone(3.4f, 2, 4, true);
    auto white = material({1, 1, 1, 1});
    auto canopyColour = material({1.0f, 0.45f, 0.55f, 1});
    auto trunkColour = material({0.72f, 0.5f, 0.32f, 1});
    auto leafColour = material({0.35f, 0.8f, 0.4f, 1});
    auto hutColour = material({0.55f, 0.85f, 0.95f, 1});
    auto roofColour = material({1.0f, 0.6f, 0.35f, 1});
    // Ten rounds of six meshes give the 60. Sides alternate, and the palm stands opposite the
    // parasol and hut: for i = 3, side is 1 and z is 118, the pole lands at x between 19 and 23
    // and the trunk between -24.7 and -29.9.
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float z = 10.0f + i * 36.0f;
        const float x = side * (kTrackWidth / 2 + 4 + random.range(0.0f, 4.0f));
        place(scene, "Pole", pole, white, {x, 2, z});
        place(scene, "Canopy", canopy, canopyColour, {x, 4.2f, z});
        place(scene, "Trunk", trunk, trunkColour, {-x * 1.3f, 3, z + 12});
        place(scene, "Leaves", leaves, leafColour, {-x * 1.3f, 6.5f, z + 12}, {1.2f, 0.7f, 1.2f});
        place(scene, "Hut", hut, hutColour, {x + side * 8, 1.5f, z + 20});
        place(scene, "Roof", roof, roofColour, {x + side * 8, 4, z + 20})
            .transform()
            .setLocalEulerAngles({0, 45, 0});
    }

    // The machine: body, rollers, trail and dust.
    GameObject& machine = scene.create("Machine");
    auto body = makeRoundedBox({3.2f, 1.6f, 4}, 0.5f, 3);
    auto roller = makeCylinder(0.7f, 0.7f, 3.6f, 14);
    place(scene, "Body", body, material({1.0f, 0.82f, 0.18f, 1}, Material::Shading::Lit, 0.4f),
          {0, 1.3f, 0}, {1, 1, 1}, &machine.transform());
    for (float z : {-1.5f, 1.5f}) {
        GameObject& r = place(scene, "Roller", roller, material({0.25f, 0.25f, 0.3f, 1}),
                              {0, 0.7f, z}, {1, 1, 1}, &machine.transform());
        // Lays the cylinder on its side, so that its 3.6 length runs across the machine.
        r.transform().setLocalEulerAngles({0, 0, 90});
    }
    machine.addComponent<BlobShadow>().radius = 3.4f;
    GameObject& trailObject = scene.create("Trail", &machine.transform());
    trailObject.transform().setLocalPosition({0, 0.3f, -2.2f});
    Trail& trail = trailObject.addComponent<Trail>();
    // At 20 units per second, 1.2 s leaves a trail about 24 units long.
    trail.lifetime = 1.2f;
    trail.startWidth = 3.2f;
    trail.endWidth = 2.0f;
    // Colour keys come first, then alpha keys: white throughout, fading from half opaque to clear.
    trail.colorGradient.setKeys({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{0.5f, 0}, {0, 1}});
    GameObject& dustObject = scene.create("Dust", &machine.transform());
    dustObject.transform().setLocalPosition({0, 0.2f, -1.8f});
    ParticleEffect& dust = dustObject.addComponent<ParticleEffect>();
    // The enum value is an index into the presets that main gives the render world.
    dust.preset = static_cast<int>(ruzar::Effect::Dust);
    dust.startColor = {1.0f, 0.93f, 0.8f, 0.8f};
    dust.looping = true;
    dust.playOnAwake = true;

    Driver& driver = machine.addComponent<Driver>();
    driver.camera = &cameraObject.transform();
    const ruzar::Effect celebrations[] = {ruzar::Effect::Confetti, ruzar::Effect::Sparkle,
                                          ruzar::Effect::Explosion};
    for (int i = 0; i < 3; ++i) {
        GameObject& fx = scene.create("Burst", &machine.transform());
        // Side by side at x = -5, 0 and 5, 14 units ahead of the machine; as its children they
        // travel with it and stay in the camera's view.
        fx.transform().setLocalPosition({(i - 1) * 5.0f, 1, 14});
        ParticleEffect& e = fx.addComponent<ParticleEffect>();
        e.preset = static_cast<int>(celebrations[i]);
        e.startColor = i == 2 ? Color{1.0f, 0.6f, 0.2f, 1} : Color{1, 1, 0.7f, 1};
        driver.bursts.push_back(&e);
    }
}

// A heads-up layer of the size the game shows: panels and buttons as plain quads.
void fillInterface(UiDrawList& list, int width, int height) {
    list.clear();
    UiBatch batch;
    // Appends a rectangle as two triangles, a-b-d and a-d-e, which share the diagonal. The nine
    // quads below come to 54 vertices, all in one batch.
    auto quad = [&](float x, float y, float w, float h, Color c) {
        const UiVertex a{{x, y, 0}, {0, 0}, c}, b{{x + w, y, 0}, {1, 0}, c},
            d{{x + w, y + h, 0}, {1, 1}, c}, e{{x, y + h, 0}, {0, 1}, c};
        batch.vertices.insert(batch.vertices.end(), {a, b, d, a, d, e});
    };
    // The layout is written for a width of 720 and scales with the width alone. The button row is
    // measured back from `height`, so it keeps its margin at any aspect ratio.
    const float s = width / 720.0f;
    quad(160 * s, 30 * s, 400 * s, 56 * s, {0.1f, 0.1f, 0.2f, 0.35f});  // level bar
    for (int i = 0; i < 5; ++i)
        quad((190 + i * 70) * s, 42 * s, 60 * s, 32 * s, {1.0f, 0.8f, 0.2f, 1});
    quad(560 * s, 30 * s, 140 * s, 56 * s, {0.1f, 0.1f, 0.2f, 0.35f});  // gems
    quad(20 * s, height - 120 * s, 100 * s, 100 * s, {1, 1, 1, 0.9f});  // round buttons
    quad(width - 120 * s, height - 120 * s, 100 * s, 100 * s, {1, 1, 1, 0.9f});
    list.batches.push_back(std::move(batch));
}

// May already have changed w or h when it returns false, so the caller must not carry on with
// them; main prints the usage and exits.
bool parseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600, width = 720, height = 1280;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--frames") && hasValue) {
            // At least one frame, since the median and percentile below index into the samples;
            // text that is no number gives 0 and so becomes 1.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--size") && hasValue &&
                   parseSize(argv[i + 1], width, height)) {
            // The value is skipped only once it has parsed; a bad size falls through to the usage
            // message.
            ++i;
        } else if (!std::strcmp(argv[i], "--screenshot") && hasValue) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: bench_render [--frames N] [--size WxH] [--screenshot FILE.png]\n");
            return 2;
        }
    }

    SdlWindowConfig config;
    config.width = width;
    config.height = height;
    config.offscreen = true;
    config.dataDir = ".";
    if (const char* samples = std::getenv("BENCH_SAMPLES")) config.samples = std::atoi(samples);
    std::string error;
    auto platform = SdlPlatform::create(config, error);
    if (!platform) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    // glFinish: a frame counts once the GPU (here the CPU rasteriser) has finished it.
    Renderer renderer([&] {
        // `platform` is captured by reference and must outlive the renderer, as the order of
        // declaration ensures.
        platform->swapWindow();
        glFinish();
    });
    UiDrawList interface;
    fillInterface(interface, width, height);
    renderer.setUiDrawList(&interface);
    RenderWorld world;
    world.particlePresets = ruzar::particlePresets();
    Engine engine(*platform);
    engine.addModule(world);
    engine.addModule(renderer);
    engine.registerScene(0, buildBeach);
    engine.loadScene(0);

    // Each frame advances the scene by 1/60 s however long it took to draw, so a slow machine
    // renders the same sequence as a fast one.
    SdlFrameLoop loop(*platform, engine, {.paced = false, .fixedFrameTime = 1.0f / 60.0f});
    // These frames run but are not recorded, which keeps the one-off costs of starting up out of
    // the figures.
    const int warmup = 30;
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < warmup + frames; ++i) {
        // Asked for just before the last frame, so at most one sample can include the cost of the
        // capture.
        if (!screenshot.empty() && i == warmup + frames - 1) renderer.requestScreenshot(screenshot);
        const auto start = std::chrono::steady_clock::now();
        loop.runFrame();
        const auto end = std::chrono::steady_clock::now();
        if (i >= warmup)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle samples: index 300 of 600.
    const double median = times[times.size() / 2];
    // For 600 samples the index is 594, leaving five slower frames above it; for a single sample
    // it is 0.
    const double p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    const FrameBuilder::Stats& stats = renderer.stats();
    std::printf("renderer: %s\n", renderer.deviceName().c_str());
    std::printf(
        "%dx%d, %d frames: median %.2f ms, p99 %.2f ms (%d renderers, %d drawn, %d triangles)\n",
        width, height, frames, median, p99, stats.renderers, stats.drawn, stats.triangles);
    // A result that is still absent counts as a failure. The timings are already printed by then,
    // so only the exit code and the message tell of it.
    if (!screenshot.empty() && !renderer.screenshotWritten().value_or(false)) {
        std::fprintf(stderr, "bench_render: cannot write %s\n", screenshot.c_str());
        return 1;
    }
    return 0;
}
