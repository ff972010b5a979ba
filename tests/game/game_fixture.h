#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/effects/particle_presets.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/map_scene.h"
#include "engine/audio/audio.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/engine.h"
#include "engine/core/launch_values.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/render_world.h"
#include "game/menus/Scr_Fade.h"
#include "game/menus/scr_Map.h"
#include "game/menus/scr_Shop.h"
#include "game/menus/scr_SoundToggles.h"
#include "game/play/scr_Material.h"
#include "game/play/scr_Player.h"
#include "game/profile/scr_Perm.h"
#include "game/run/offline_ads.h"
#include "game/run/scr_Game.h"
#include "game/run/scr_LevelBar.h"
#include "game/run/scr_PlaySounds.h"
#include "game/run/scr_Sounds.h"
#include "game/save/nrbf_reader.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_file.h"

namespace ruzar::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// The headless platform under another name, for the platform flags.
class NamedPlatform final : public eng::Platform {
  public:
    explicit NamedPlatform(std::string dataDir) : headless(std::move(dataDir)) {}

    void pollInput(eng::Input& input) override { headless.pollInput(input); }
    std::string persistentDataPath() override { return headless.persistentDataPath(); }
    eng::FileSystem& fileSystem() override { return headless.fileSystem(); }
    void persistData() override {
        headless.persistData();
        if (onPersist) onPersist();
    }
    std::string platformName() override { return name; }
    void openUrl(const std::string& url) override { headless.openUrl(url); }
    void share(const eng::ShareMessage& message) override { headless.share(message); }
    void quit() override { headless.quit(); }
    bool canQuit() const override { return headless.canQuit(); }
    void vibrate(int milliseconds) override { headless.vibrate(milliseconds); }
    std::string notice() const override { return shownNotice; }

    eng::HeadlessPlatform headless;
    std::string name = "Headless";
    std::string shownNotice;          // what notice() reports
    std::function<void()> onPersist;  // called after each persistData()
};

// Statics outlive scenes, and so tests: each test starts from the values of a fresh launch.
inline void resetLaunchState() {
    eng::restoreAllLaunchValues();
}

inline std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Tests of static operations: the launch values before, and nothing left behind after.
class LaunchState : public ::testing::Test {
  protected:
    LaunchState() { resetLaunchState(); }
    ~LaunchState() override { resetLaunchState(); }
};

// An empty directory of the running test's own.
inline std::filesystem::path freshDataDir() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("ruzar-" + std::string(test.test_suite_name()) + "-" +
                                       test.name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A launch of the game in a data directory of its own, driven headless with 1/60 s frames.
class GameTest : public ::testing::Test {
  protected:
    GameTest() : dir(freshDataDir()), platform(dir.string()) {
        eng::log::setQuiet(true);
        resetLaunchState();
        engine = std::make_unique<eng::Engine>(platform, 7);
        render.particlePresets = particlePresets();
        engine->addModule(render);
        engine->addModule(audio);
        engine->addModule<AdService>(ads);
        engine->registerScene(0, buildGameScene);
        engine->registerScene(1, buildMapScene);
    }
    ~GameTest() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void frames(int n, float seconds = kFrame) {
        for (int i = 0; i < n; ++i) engine->frame(seconds);
    }
    // Loads the game scene and runs its first frame: creation, start and one per-frame step.
    void startGame() {
        engine->loadScene(0);
        frames(1);
    }
    eng::Scene& scene() { return *engine->scene(); }
    eng::GameObject& object(std::string_view path) {
        eng::GameObject* o = scene().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    scr_Game& game() { return *object("Game").getComponent<scr_Game>(); }
    scr_Perm& perm() { return *object("Perm").getComponent<scr_Perm>(); }

    std::filesystem::path savePath() const { return saveFilePath(dir); }
    Data readSave() const { return readSaveRecord(readBytes(savePath())); }
    void writeSave(const Data& record) const { writeBytes(savePath(), writeSaveRecord(record)); }

    // How often the sound holder played `clip`.
    int plays(const std::shared_ptr<eng::AudioClip>& clip) const {
        int n = 0;
        for (const auto& play : audio.recorder()->plays()) n += play.clip == clip->name();
        return n;
    }

    const std::filesystem::path dir;
    NamedPlatform platform;
    // The modules come before the engine, which unloads its scene last.
    eng::RenderWorld render;
    eng::Audio audio{eng::AudioOutput::Headless};
    OfflineAds ads;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace ruzar::test
