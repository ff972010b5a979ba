#include "app/run_window.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/audio_recording.h"
#include "app/frame_stats.h"
#ifdef __EMSCRIPTEN__
#include "app/page_report.h"
#endif
#include "app/pointer_script.h"
#include "app/scene_dump_keeper.h"
#include "app/start_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/frame_driver.h"
#include "engine/platform/sdl_frame_loop.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/gl/renderer.h"
#include "game/ground/reference_screen.h"

namespace ruzar {

namespace {

constexpr int kWindowWidth = 450, kWindowHeight = 800;  // a phone held upright
constexpr float kScreenshotFrame = 1.0f / 60.0f;
// The scenes draw at most this many pixels (540 x 960 on the reference screen's shape); the
// interface always draws at the screen's full resolution.
constexpr long kScenePixelBudget = 540L * 960;
constexpr int kSceneSamples = 4;  // per scene pixel, where the rasteriser is a GPU

// Everything one window run owns. In a browser it outlives runWindow, which returns before the
// first frame; the frame driver destroys it after the last.
struct WindowRun {
    WindowRun(std::unique_ptr<eng::SdlPlatform> window, const Options& options,
              const SceneSetupFn& setup, FrameHook hook, std::optional<FrameStatsFile> statsFile)
        : platform(std::move(window)),
          renderer([this] { platform->swapWindow(); }),
          engine(*platform, options.seedGiven ? options.seed : 1),
          beforeFrame(std::move(hook)),
          screenshot(options.screenshot),
          dumpScene(options.dumpScene),
          startScene(options.scene),
          stats(std::move(statsFile)),
          frames(options.frames.value_or(screenshot.empty() ? 0 : 1)) {
        renderer.setScenePixelBudget(kScenePixelBudget);
        // On a GPU the swap already returns before the frame is drawn; a software rasteriser
        // gets the same overlap by presenting each frame when the next starts.
        renderer.setFrameInFlight(renderer.softwareRasteriser());
        // Smooth edges: a GPU resolves four samples a pixel almost for free; a software
        // rasteriser draws them all (twice the frame's time on llvmpipe), so there an edge
        // filter smooths the balls' silhouettes, over the screen areas they cover.
        if (renderer.softwareRasteriser())
            renderer.setSceneEdgeFilter(true);
        else
            renderer.setSceneSamples(kSceneSamples);
        modules = setup(engine, renderer);
        if (!dumpScene.empty()) engine.addModule(dumpKeeper);
#ifdef __EMSCRIPTEN__
        engine.addModule(pageReport);
#endif
        engine.addModule(renderer);
        engine.loadScene(0);
        eng::FrameLoopConfig config;
        if (!screenshot.empty()) {
            config.paced = false;
            config.fixedFrameTime = kScreenshotFrame;
        }
#ifdef __EMSCRIPTEN__
        config.paced = false;  // the page's animation callback paces the frames
#endif
        loop = std::make_unique<eng::SdlFrameLoop>(*platform, engine, config);
    }

    // One loop turn; false once the run is over.
    bool turn() {
        if (!screenshot.empty() && loop->framesRun() == frames - 1)
            renderer.requestScreenshot(screenshot);
        const long before = loop->framesRun();
        const bool more = (frames == 0 || before < frames) &&
                          (!beforeFrame || beforeFrame(engine, *platform)) && loop->runFrame() &&
                          (frames == 0 || loop->framesRun() < frames);
        if (stats && loop->framesRun() != before) stats->write(engine);
        openStartScene(engine, startScene);
        if (!more && !dumpScene.empty()) writeSceneDump();
        return more;
    }

    void writeSceneDump() {
        std::ofstream out(dumpScene);
        if (out) out << dumpKeeper.lastSceneJson(engine);
        if (!out) {
            std::fprintf(stderr, "ruzar: --dump-scene %s: cannot write the file\n",
                         dumpScene.c_str());
            failed = true;
        }
    }

    std::unique_ptr<eng::SdlPlatform> platform;
    // The engine goes first on the way out: unloading its scene still calls the modules.
    std::vector<std::unique_ptr<eng::Module>> modules;
    SceneDumpKeeper dumpKeeper;
#ifdef __EMSCRIPTEN__
    PageReport pageReport;
#endif
    eng::Renderer renderer;
    eng::Engine engine;
    std::unique_ptr<eng::SdlFrameLoop> loop;
    FrameHook beforeFrame;
    std::string screenshot;
    std::string dumpScene;
    int startScene;
    std::optional<FrameStatsFile> stats;
    long frames;  // 0: until quit
    bool failed = false;
};

}  // namespace

int runWindow(const Options& options, const SceneSetupFn& setup, const FrameHook& beforeFrame) {
    const bool screenshot = !options.screenshot.empty();
    eng::SdlWindowConfig config;
    config.width = options.width ? options.width
                   : screenshot  ? kReferenceScreenWidth
                                 : kWindowWidth;
    config.height = options.height ? options.height
                    : screenshot   ? kReferenceScreenHeight
                                   : kWindowHeight;
    config.offscreen = screenshot;
    config.dataDir = options.dataDir;

    std::string error;
    std::optional<FrameStatsFile> stats;
    if (!options.stats.empty() && !(stats = FrameStatsFile::open(options.stats, error))) {
        std::fprintf(stderr, "ruzar: %s\n", error.c_str());
        return 2;
    }
    auto platform = eng::SdlPlatform::create(config, error);
    if (!platform) {
        std::fprintf(stderr, "ruzar: %s\n", error.c_str());
        return 1;
    }
    std::shared_ptr<WindowRun> run;
    try {
        run = std::make_shared<WindowRun>(std::move(platform), options, setup, beforeFrame,
                                          std::move(stats));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruzar: %s\n", e.what());
        return 1;
    }
    const bool ended = eng::driveFrames([run] {
        try {
            return run->turn();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ruzar: %s\n", e.what());
            run->failed = true;
            return false;
        }
    });
    if (!ended) return 0;  // a browser page: its animation callback runs the frames from here on
    if (run->failed) return 1;
    if (run->stats && !run->stats->good()) {
        std::fprintf(stderr, "ruzar: --stats %s: cannot write the file\n", options.stats.c_str());
        return 2;
    }
    if (!options.recordAudio.empty() && !saveAudioRecording(run->engine, options.recordAudio))
        return 2;
    // The game stopped before the requested frame (the bot's runs were done, it quit): the
    // offscreen surface still holds the last frame drawn.
    if (screenshot && !run->renderer.screenshotWritten() && run->loop->framesRun() > 0)
        run->renderer.writeScreenshot(options.screenshot);
    if (screenshot && !run->renderer.screenshotWritten().value_or(false)) {
        std::fprintf(stderr, "ruzar: cannot write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

FrameHook replayPointer(PointerScript script) {
    // The hook owns the script: in a browser page the frames run after main has returned.
    auto owned = std::make_shared<PointerScript>(std::move(script));
    return [owned](eng::Engine& engine, eng::SdlPlatform& window) {
        owned->feed(engine.time().frameCount, window.pointer().tracker());
        return true;
    };
}

}  // namespace ruzar
