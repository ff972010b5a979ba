#include "app/run_headless.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "game/profile/nrbf_reader.h"
#include "game/profile/scr_Perm.h"

namespace ruzar {
namespace {

class HeadlessRun : public ::testing::Test {
  protected:
    HeadlessRun()
        : dir(std::filesystem::temp_directory_path() /
              ("ruzar-headless-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        eng::log::setQuiet(true);
        scr_Perm::accept = false;
    }
    ~HeadlessRun() override { std::filesystem::remove_all(dir); }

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
    readSaveFileInto(dir / "profile" / "data2.dat", saved);
    EXPECT_TRUE(saved.accept);  // the consent panel ran and saved
    std::ifstream dump(dir / "scene.json");
    const std::string json((std::istreambuf_iterator<char>(dump)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(json.find("\"scr_Game\""), std::string::npos);
    EXPECT_NE(json.find("\"scr_Perm\""), std::string::npos);
}

TEST_F(HeadlessRun, SceneOneOpensTheMapOfTheProfileRead) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(RUZAR_SHARED_DIR "/fixtures/nrbf/typical.dat", dir / "data2.dat");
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
    o.dumpScene = (dir / "no-such-dir" / "scene.json").string();
    EXPECT_EQ(runHeadless(o), 2);
}

}  // namespace
}  // namespace ruzar
