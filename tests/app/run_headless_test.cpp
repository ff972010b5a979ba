#include "app/run_headless.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/bot.h"
#include "app/game_setup.h"
#include "app/pointer_script.h"
#include "content/meshes/meshes.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/game_sprites.h"
#include "content/textures/textures.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"
#include "game/file_size_limit.h"
#include "game/game_fixture.h"
#include "game/profile/scr_Perm.h"
#include "game/save/nrbf_reader.h"
#include "save_fixtures.h"

namespace ruzar {
namespace {

class HeadlessRun : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the path, so the directory is cleared both before and after each of them.
    HeadlessRun()
        : dir(std::filesystem::temp_directory_path() /
              ("ruzar-headless-" + std::to_string(::getpid()))) {
        // The directory is removed but not made again here. A test that puts a file in it before
        // the run has to create it first.
        std::filesystem::remove_all(dir);
        eng::log::setQuiet(true);
        test::resetLaunchState();
    }
    ~HeadlessRun() override {
        test::resetLaunchState();
        std::filesystem::remove_all(dir);
    }

    // A file that cannot be opened gives an empty string, so a missing dump shows up as a failed
    // search for a component name.
    std::string dumped(const std::filesystem::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const std::filesystem::path dir;
};

TEST_F(HeadlessRun, PlaysTheGameSceneIntoTheDataDirAndDumpsIt) {
    Options o;
    o.headless = true;
    o.frames = 30;
    o.dataDir = (dir / "profile").string();  // made when missing
    o.dumpScene = (dir / "scene.json").string();
    ASSERT_EQ(runHeadless(o), 0);

    Data saved;
    eng::PosixFileSystem files;
    readSaveFileInto(files, dir / "profile" / "data2.dat", saved);
    EXPECT_TRUE(saved.accept);  // the consent panel ran and saved
    const std::string json = dumped(dir / "scene.json");
    EXPECT_NE(json.find("\"scr_Game\""), std::string::npos);
    EXPECT_NE(json.find("\"scr_Perm\""), std::string::npos);
}

// Nothing is drawn or heard headless, so nothing is painted, built for drawing or synthesised: the
// bot plays a whole run (buttons, gems, the result panel and its sounds) and every texture, the
// sprite sheet, every mesh made on first use and every clip stay unmade. In a process of its own,
// which no earlier test has drawn in.
using HeadlessRunDeathTest = HeadlessRun;
TEST_F(HeadlessRunDeathTest, ABotRunPaintsBuildsAndSynthesisesNothingForDrawingOrPlaying) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [this] {
        Options o;
        o.headless = true;
        o.bot = true;
        o.levels = 1;
        o.dataDir = dir.string();
        std::vector<const eng::Mesh*> standIns;
        for (const eng::Mesh* mesh : gameMeshes().all())
            if (!mesh->built()) standIns.push_back(mesh);
        if (standIns.empty()) std::exit(3);  // nothing left to check the run by
        if (runHeadless(o) != 0) std::exit(2);
        int made = 0;
        for (const eng::Mesh* mesh : standIns)
            if (mesh->built()) std::fprintf(stderr, "built: %s\n", mesh->name().c_str()), ++made;
        std::vector<std::shared_ptr<eng::Texture>> textures = gameTextures().all();
        textures.push_back(gameSprites().sheet);
        for (const auto& t : textures)
            if (t->painted()) std::fprintf(stderr, "painted: %s\n", t->name().c_str()), ++made;
        for (const auto& c : gameSounds().all())
            if (c->synthesised())
                std::fprintf(stderr, "synthesised: %s\n", c->name().c_str()), ++made;
        std::exit(made);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST_F(HeadlessRun, QuitInTheOptionsMenuEndsTheRun) {
    // The options button at the top left of the 720 x 1280 screen, then the menu's last row.
    std::istringstream taps("30 down 90 90\n31 up 90 90\n40 down 360 1034\n41 up 360 1034\n");
    std::string error;
    auto script = PointerScript::parse(taps, "taps.txt", error);
    ASSERT_TRUE(script) << error;
    Options o;
    o.headless = true;
    o.frames = 600;
    o.dataDir = dir.string();
    o.stats = (dir / "stats.txt").string();
    ASSERT_EQ(runHeadless(o, &*script), 0);

    std::ifstream stats(dir / "stats.txt");
    int lines = 0;
    for (std::string line; std::getline(stats, line);) ++lines;
    EXPECT_GT(lines, 40);
    EXPECT_LT(lines, 60) << "the run went on after Quit";
}

TEST_F(HeadlessRun, SceneOneOpensTheMapOfTheProfileRead) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(test::saveFixture("typical.dat"), dir / "data2.dat");
    Options o;
    o.headless = true;
    o.frames = 2;
    o.dataDir = dir.string();
    o.dumpScene = (dir / "scene.json").string();
    o.scene = 1;
    ASSERT_EQ(runHeadless(o), 0);

    std::ifstream dump(dir / "scene.json");
    const std::string json((std::istreambuf_iterator<char>(dump)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(json.find("\"scr_Map\""), std::string::npos);
    EXPECT_EQ(json.find("\"scr_Game\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"1234\""), std::string::npos) << "the profile's gems";
}

TEST_F(HeadlessRun, ADumpThatCannotBeWrittenFailsWithStatus2) {
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    // The parent directory is not there, so the dump cannot be written. Status 2 tells this from
    // the status 1 of a run whose saves failed.
    o.dumpScene = (dir / "no-such-dir" / "scene.json").string();
    EXPECT_EQ(runHeadless(o), 2);
}

// The frame of the bot's first continue, at whose end the game scene unloads for the reload,
// in a headless run as runHeadless plays it.
long firstReloadFrame(uint64_t seed, const std::filesystem::path& dataDir) {
    eng::HeadlessPlatform platform(dataDir.string());
    // Locals are destroyed in reverse order. Declared ahead of the engine, the modules and the
    // platform are still there when the engine goes.
    std::vector<std::unique_ptr<eng::Module>> modules;
    eng::Engine engine(platform, seed);
    modules = addGameModules(engine, eng::AudioOutput::Headless);
    registerGameScenes(engine);
    engine.loadScene(0);
    Bot bot(engine, platform.pointer(), 2);
    // Gives up after 36000 frames, ten minutes of play at 60 frames a second. The 0 returned then
    // cannot be a real frame, as the count starts at 1.
    for (long frame = 1; frame <= 60L * 600; ++frame) {
        bot.beforeFrame();
        engine.frame(1.0f / 60);
        if (!engine.scene()) return frame;
    }
    return 0;
}

TEST_F(HeadlessRun, ARunThatEndsAsTheSceneReloadsDumpsTheSceneOfItsLastFrame) {
    // The scan plays in a directory of its own, so that its save does not become the starting
    // profile of the second run. Seed 4 and two levels must match in both, or the reload would
    // fall on another frame.
    const long reload = firstReloadFrame(4, dir / "scan");
    ASSERT_GT(reload, 0);
    test::resetLaunchState();

    Options o;
    o.headless = true;
    o.bot = true;
    o.levels = 2;
    o.seed = 4;
    o.seedGiven = true;
    // Ending on exactly this frame leaves the engine with no current scene, yet the dump must
    // still hold the game's objects.
    o.frames = reload;
    o.dataDir = (dir / "profile").string();
    o.dumpScene = (dir / "scene.json").string();
    ASSERT_EQ(runHeadless(o), 0);
    const std::string json = dumped(dir / "scene.json");
    EXPECT_NE(json.find("\"scr_Game\""), std::string::npos);
    EXPECT_NE(json.find("\"scr_Player\""), std::string::npos);
}

// Every save of the run fails (the file-size limit stands in for a full disk): the run says so
// in its exit status.
TEST_F(HeadlessRun, ARunThatCouldNotSaveFailsWithStatus1) {
    Options o;
    o.headless = true;
    o.frames = 30;
    o.dataDir = dir.string();
    // The limit lasts as long as this object, so it has to be made before the run and stay in
    // scope through it.
    const test::FileSizeLimit fullDisk(8);
    EXPECT_EQ(runHeadless(o), 1);
    EXPECT_TRUE(scr_Perm::bl_saveFailed);
}

}  // namespace
}  // namespace ruzar
