// ruzar: the game's executable. Parses the command line, sets up the platform and the engine,
// registers the scenes, then drives one frame per loop turn until told to stop.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_dump.h"
#include "engine/platform/headless_platform.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;  // headless runs use a fixed frame time

int runHeadless(const ruzar::Options& options) {
    eng::HeadlessPlatform platform(options.dataDir.empty() ? "." : options.dataDir,
                                   options.width ? options.width : 720,
                                   options.height ? options.height : 1280);
    eng::Engine engine(platform, options.seedGiven ? options.seed : 1);
    engine.registerScene(0, [](eng::Scene&) {});
    engine.registerScene(1, [](eng::Scene&) {});
    engine.loadScene(0);

    const long frames = options.frames.value_or(1);
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.frame(kHeadlessFrame);

    if (!options.dumpScene.empty()) {
        std::ofstream out(options.dumpScene);
        if (!out) {
            eng::log::error("cannot write " + options.dumpScene);
            return 1;
        }
        dumpSceneJson(*engine.scene(), out);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ruzar::OptionsError error;
    const auto options = ruzar::parseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "ruzar: %s (see ruzar --help)\n", error.message.c_str());
        return 2;
    }
    if (options->help) {
        std::cout << ruzar::usageText();
        return 0;
    }
    return runHeadless(*options);
}
