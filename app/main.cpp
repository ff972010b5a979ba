// ruzar: the game's executable. Parses the command line, then runs one of its modes: the window
// (or offscreen screenshot), the headless run, or `save show`. Each mode sets up the platform,
// the engine and the game's modules and scenes, then drives one frame per loop turn.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/asset_warmup.h"
#include "app/bot.h"
#include "app/game_setup.h"
#include "app/options.h"
#include "app/pointer_script.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "app/save_show.h"
#include "app/start_level.h"
#include "engine/platform/sdl_platform.h"
#include "game_version.h"

int main(int argc, char** argv) {
    ruzar::OptionsError error;
    auto options = ruzar::parseOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "ruzar: %s (see ruzar --help)\n", error.message.c_str());
        return 2;
    }
    if (options->help) {
        std::cout << ruzar::usageText();
        return 0;
    }
    if (options->version) {
        std::cout << "ruzar " << ruzar::kGameVersion << "\n";
        return 0;
    }
    // One profile in every mode: what a headless run saves is what `save show` reads.
    if (options->dataDir.empty()) options->dataDir = eng::SdlPlatform::preferencePath();
    if (options->saveShow) return ruzar::runSaveShow(*options);
    if (options->startLevel) {
        const std::string failure = ruzar::setStartLevel(options->dataDir, options->startLevel);
        if (!failure.empty()) {
            std::fprintf(stderr, "ruzar: %s\n", failure.c_str());
            return 2;
        }
    }
    std::optional<ruzar::PointerScript> pointer;
    if (!options->pointerScript.empty()) {
        std::string failure;
        pointer = ruzar::PointerScript::load(options->pointerScript, failure);
        if (!pointer) {
            std::fprintf(stderr, "ruzar: --pointer %s\n", failure.c_str());
            return 2;
        }
    }
    // The assets are made while the platform comes up (and for the window, its GL context).
    const ruzar::AssetWarmup warmup(options->headless ? ruzar::AssetWarmup::Run::Headless
                                                      : ruzar::AssetWarmup::Run::Window);
    if (options->headless) return ruzar::runHeadless(*options, pointer ? &*pointer : nullptr);

    const auto output =
        options->recordAudio.empty() ? eng::AudioOutput::Device : eng::AudioOutput::Recording;
    const auto setup = [output](eng::Engine& engine, eng::Renderer& renderer) {
        ruzar::registerGameScenes(engine);
        return ruzar::addGameModules(engine, output, &renderer);
    };
    if (pointer)
        return ruzar::withProfileStatus(
            ruzar::runWindow(*options, setup, ruzar::replayPointer(std::move(*pointer))));
    if (!options->bot) return ruzar::withProfileStatus(ruzar::runWindow(*options, setup));

    // The bot plays in the window through the window's own pointer, for a person to watch. The
    // hook owns the bot: in a browser page the frames run after main has returned.
    auto botTurn = [bot = std::shared_ptr<ruzar::Bot>(), levels = options->levels](
                       eng::Engine& engine, eng::SdlPlatform& window) mutable {
        if (!bot) {
            bot = std::make_shared<ruzar::Bot>(engine, window.pointer().tracker(), levels);
            bot->onRun = [](const ruzar::RunReport& run) {
                std::cout << run.toJson() << std::endl;
            };
        }
        bot->beforeFrame();
        return !bot->finished();
    };
    return ruzar::withProfileStatus(ruzar::runWindow(*options, setup, botTurn));
}
