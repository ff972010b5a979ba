#pragma once

// The real game scene drawn offscreen at the reference screen's size, for benchmarks that time
// whole frames of it: a fresh launch on an empty data folder, faded in.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl_frame_loop.h"
#include "engine/platform/sdl_platform.h"
#include "engine/render/gl/renderer.h"
#include "game/menus/Scr_Fade.h"
#include "game/menus/scr_Shop.h"
#include "game/profile/scr_Perm.h"

namespace ruzar::bench {

constexpr int kWidth = 720, kHeight = 1280;

// An offscreen window of the reference size whose profile lives in `dataDir`; null (and a
// message on stderr naming `tool`) when it cannot be made.
inline std::unique_ptr<eng::SdlPlatform> openOffscreen(const std::string& dataDir,
                                                       const char* tool) {
    eng::SdlWindowConfig config;
    config.width = kWidth;
    config.height = kHeight;
    config.offscreen = true;
    config.dataDir = dataDir;
    std::string error;
    auto platform = eng::SdlPlatform::create(config, error);
    if (!platform) std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
    return platform;
}

struct Timing {
    double median, p99;  // milliseconds
    double cpu;          // milliseconds of processor time per frame, all threads (the mean)
};

// A fresh launch that owns the skins `owned`, wears `worn` and holds `gems`; the data folder
// starts empty, so the profile keeps these values.
struct OffscreenGame {
    static constexpr int kFadeIn = 30;  // frames until the scene has faded in
    static constexpr int kWarmup = 30;

    OffscreenGame(eng::SdlPlatform& platform, std::vector<int32_t> owned, int worn, int gems)
        : engine(platform) {
        std::filesystem::remove_all(platform.persistentDataPath());
        std::filesystem::create_directories(platform.persistentDataPath());
        scr_Perm::accept = true;  // no consent panel over the title screen
        scr_Perm::i_gems = gems;
        Scr_Fade::bl_aktiv = true;  // each launch fades in
        scr_Shop::skins = std::move(owned);
        scr_Shop::i_selectedSkin = worn;
        registerGameScenes(engine);
        modules = addGameModules(engine, eng::AudioOutput::Headless, &renderer);
        engine.addModule(renderer);
        engine.loadScene(0);
        run(kFadeIn);
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) loop.runFrame();
    }

    // A tap's release on `button`, which runs its actions.
    void click(const char* button) { engine.scene()->find(button)->sendPointerUp(); }

    Timing measure(int frames) {
        run(kWarmup);
        const double cpuStart = processorMs();
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            loop.runFrame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        const double cpu = (processorMs() - cpuStart) / frames;
        std::sort(times.begin(), times.end());
        return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)],
                cpu};
    }

    static double processorMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    bool screenshot(const std::string& path) {
        renderer.requestScreenshot(path);
        loop.runFrame();
        return renderer.screenshotWritten().value_or(false);
    }

    // glFinish: a frame counts once the GPU (here the CPU rasteriser) has finished it.
    eng::Renderer renderer{[] { glFinish(); }};
    std::vector<std::unique_ptr<eng::Module>> modules;
    eng::Engine engine;
    eng::SdlFrameLoop loop{*static_cast<eng::SdlPlatform*>(&engine.platform()),
                           engine,
                           {.paced = false, .fixedFrameTime = 1.0f / 60.0f}};
};

}  // namespace ruzar::bench
