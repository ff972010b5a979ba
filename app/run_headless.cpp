/*
 * Runs the game for a counted number of frames with no window. It prepares the profile folder and
 * the report file, builds the engine with its modules and scenes, steps it by a constant time, and
 * then writes whatever the options asked for. Bot runs and plain runs share one frame step, so
 * pointer replay, statistics and the start scene work the same in both.
 */
#include "app/run_headless.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/audio_recording.h"
#include "app/bot.h"
#include "app/frame_stats.h"
#include "app/game_setup.h"
#include "app/pointer_script.h"
#include "app/scene_dump_keeper.h"
#include "app/start_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/posix_file_system.h"
#include "engine/platform/headless_platform.h"
#include "game/ground/reference_screen.h"

namespace ruzar {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Without --seed, each run starts from the same seed, so two runs with equal options begin alike.
constexpr uint64_t kDefaultSeed = 1;
// That is 18,000 frames; the limit below multiplies it by the bot's level count, so 3 levels get
// 54,000.
constexpr long kBotFrameLimitPerRun = 60 * 60 * 5;  // five minutes of play per run, at most

}  // namespace

int runHeadless(const Options& options, PointerScript* pointer) {
    const std::string& dataDir = options.dataDir;
    eng::PosixFileSystem files;
    if (const std::string failure = eng::makeDurableDirectories(files, dataDir); !failure.empty()) {
        eng::log::error("the profile folder " + dataDir + ": " + failure);
        return 2;
    }

    std::optional<FrameStatsFile> stats;
    if (!options.stats.empty()) {
        std::string message;
        stats = FrameStatsFile::open(options.stats, message);
        if (!stats) {
            eng::log::error(message);
            return 2;
        }
    }
    eng::HeadlessPlatform platform(dataDir, options.width ? options.width : kReferenceScreenWidth,
                                   options.height ? options.height : kReferenceScreenHeight);
    // The modules outlive the engine, which unloads its scene last.
    std::vector<std::unique_ptr<eng::Module>> modules;
    // Declared before the engine, like the modules, so that it still exists while the engine
    // unloads its scene.
    SceneDumpKeeper dumpKeeper;
    eng::Engine engine(platform, options.seedGiven ? options.seed : kDefaultSeed);
    // First, so that it sees the scene before any other module lets go of it.
    if (!options.dumpScene.empty()) engine.addModule(dumpKeeper);
    // Headless, nothing is mixed or synthesised unless the mix is recorded.
    modules = addGameModules(engine, options.recordAudio.empty() ? eng::AudioOutput::Headless
                                                                 : eng::AudioOutput::Recording);
    registerGameScenes(engine);
    engine.loadScene(0);
    // Either the game or the platform can end the run; both loops test this before a frame, so a
    // quit lets the current frame finish.
    const auto quitting = [&] { return engine.quitRequested() || platform.quitRequested; };
    const auto frame = [&] {
        // Fed before the engine steps, so an event for frame N is already on the pointer when that
        // frame runs.
        if (pointer) pointer->feed(engine.time().frameCount, platform.pointer());
        engine.frame(kHeadlessFrame);
        if (stats) stats->write(engine);
        openStartScene(engine, options.scene);
    };

    if (options.bot) {
        // The bot plays through the scripted pointer, one JSON line per run.
        Bot bot(engine, platform.pointer(), options.levels);
        bot.onRun = [](const RunReport& run) { std::cout << run.toJson() << std::endl; };
        const long limit = options.frames.value_or(kBotFrameLimitPerRun * options.levels);
        for (long i = 0; i < limit && !bot.finished() && !quitting(); ++i) {
            bot.beforeFrame();
            frame();
        }
        // With --frames, stopping before the bot is done is an expected end; only without it does
        // an unfinished bot count as a failure.
        if (!bot.finished() && !options.frames) {
            eng::log::error("the bot did not finish its runs within " + std::to_string(limit) +
                            " frames");
            return 1;
        }
    } else {
        const long frames = options.frames.value_or(1);
        for (long i = 0; i < frames && !quitting(); ++i) frame();
    }

    // The first output that fails ends the run with 2, so a failed recording means no scene dump
    // is written.
    if (!options.recordAudio.empty() && !saveAudioRecording(engine, options.recordAudio)) return 2;
    if (stats && !stats->good()) {
        eng::log::error("--stats " + options.stats + ": cannot write the file");
        return 2;
    }
    if (!options.dumpScene.empty()) {
        std::ofstream out(options.dumpScene);
        // A file that did not open leaves the stream failed, so the test after this reports that
        // case too.
        if (out) out << dumpKeeper.lastSceneJson(engine);
        if (!out) {
            eng::log::error("--dump-scene " + options.dumpScene + ": cannot write the file");
            return 2;
        }
    }
    // Reached only when nothing above failed, so those exit codes take precedence over the one for
    // a failed profile save.
    return withProfileStatus(0);
}

}  // namespace ruzar
