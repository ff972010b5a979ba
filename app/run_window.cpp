#include "app/run_window.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "app/frame_stats.h"
#include "app/pointer_script.h"
#include "app/start_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl_frame_loop.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/gl/renderer.h"
#include "game/reference_screen.h"

namespace ruzar {

namespace {

constexpr int kWindowWidth = 450, kWindowHeight = 800;  // a phone held upright
constexpr float kScreenshotFrame = 1.0f / 60.0f;
// The scenes draw at most this many pixels (540 x 960 on the reference screen's shape); the
// interface always draws at the screen's full resolution.
constexpr long kScenePixelBudget = 540L * 960;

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
    const auto platform = eng::SdlPlatform::create(config, error);
    if (!platform) {
        std::fprintf(stderr, "ruzar: %s\n", error.c_str());
        return 1;
    }
    try {
        // The engine goes first on the way out: unloading its scene still calls the modules.
        std::vector<std::unique_ptr<eng::Module>> modules;
        eng::Renderer renderer([&platform] { platform->swapWindow(); });
        renderer.setScenePixelBudget(kScenePixelBudget);
        eng::Engine engine(*platform, options.seedGiven ? options.seed : 1);
        modules = setup(engine, renderer);
        engine.addModule(renderer);
        engine.loadScene(0);

        eng::FrameLoopConfig loopConfig;
        if (screenshot) {
            loopConfig.paced = false;
            loopConfig.fixedFrameTime = kScreenshotFrame;
        }
        eng::SdlFrameLoop loop(*platform, engine, loopConfig);
        const long frames = options.frames.value_or(screenshot ? 1 : 0);  // 0: until quit
        bool running = true;
        while (running && (frames == 0 || loop.framesRun() < frames)) {
            if (screenshot && loop.framesRun() == frames - 1)
                renderer.requestScreenshot(options.screenshot);
            if (beforeFrame && !beforeFrame(engine, *platform)) break;
            const long before = loop.framesRun();
            running = loop.runFrame();
            if (stats && loop.framesRun() != before) stats->write(engine);
            openStartScene(engine, options.scene);
        }
        if (stats && !stats->good()) {
            std::fprintf(stderr, "ruzar: --stats %s: cannot write the file\n",
                         options.stats.c_str());
            return 2;
        }
        // The game stopped before the requested frame (the bot's runs were done, it quit): the
        // offscreen surface still holds the last frame drawn.
        if (screenshot && !renderer.screenshotWritten() && loop.framesRun() > 0)
            renderer.writeScreenshot(options.screenshot);
        if (screenshot && !renderer.screenshotWritten().value_or(false)) {
            std::fprintf(stderr, "ruzar: cannot write the screenshot %s\n",
                         options.screenshot.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruzar: %s\n", e.what());
        return 1;
    }
}

FrameHook replayPointer(PointerScript& script) {
    return [&script](eng::Engine& engine, eng::SdlPlatform& window) {
        script.feed(engine.time().frameCount, window.pointer().tracker());
        return true;
    };
}

}  // namespace ruzar
