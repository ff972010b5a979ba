#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/game_setup.h"
#include "app/start_level.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"
#include "game/game_fixture.h"

namespace ruzar {

// The whole game, headless, as the app puts it together for the bot: a fresh profile folder,
// the game's modules and scenes.
class BotGame : public ::testing::Test {
  protected:
    BotGame() : dir(test::freshDataDir()), platform(dir.string()) {
        eng::log::setQuiet(true);
        test::resetLaunchState();
    }
    ~BotGame() override {
        stop();
        std::filesystem::remove_all(dir);
    }

    // A new engine seeded with `seed` on the game scene, from a fresh profile at `level` as the
    // player counts it (1 is the first).
    void start(uint64_t seed, int level = 1) {
        stop();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (level > 1) {
            ASSERT_EQ(setStartLevel(dir, level), "");
        }
        engine = std::make_unique<eng::Engine>(platform, seed);
        modules = addGameModules(*engine, eng::AudioOutput::Headless);
        registerGameScenes(*engine);
        engine->loadScene(0);
    }
    void stop() {
        engine.reset();
        modules.clear();
        test::resetLaunchState();
    }

    const std::filesystem::path dir;
    eng::HeadlessPlatform platform;
    std::vector<std::unique_ptr<eng::Module>> modules;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace ruzar
