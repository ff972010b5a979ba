/*
 * Checks the command that prints a save file by calling runSaveShow with string streams for its
 * output and errors, so that both texts and the status can be compared. The tests cover sample
 * saves printed as exact JSON, the file found through the data directory, and files that cannot be
 * read. Each test works in a temporary directory of its own, which is removed at the end.
 */
#include "app/save_show.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "save_fixtures.h"

namespace ruzar {
namespace {

struct Shown {
    int status;
    std::string out, err;
};

Shown show(const Options& options) {
    std::ostringstream out, err;
    const int status = runSaveShow(options, out, err);
    return {status, out.str(), err.str()};
}

Options showFile(const std::filesystem::path& file) {
    Options o;
    o.saveShow = true;
    o.saveFile = file.string();
    return o;
}

class SaveShow : public ::testing::Test {
  protected:
    // The test's name and the process id together keep the directories apart, even when tests run
    // in parallel processes.
    SaveShow()
        : dir(std::filesystem::temp_directory_path() /
              ("ruzar-save-show-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~SaveShow() override { std::filesystem::remove_all(dir); }

    const std::filesystem::path dir;
};

TEST_F(SaveShow, PrintsTheTenValuesInMemberOrder) {
    // The adjacent raw strings join into one line. The skins keep the order of the file and are
    // not sorted (0, 4, 1, 3), and a save without a skin list prints null.
    const struct {
        const char* file;
        const char* json;
    } cases[] = {
        {"typical.dat",
         R"({"i_level":12,"i_best":345,"i_money":1234,"index":3,"max":false,"i_selectedSkin":2,)"
         R"("bl_setVibrate":true,"skins":[0,2,5],"pushnotstart":false,"accept":true})"},
        {"capacity.dat",
         R"({"i_level":7,"i_best":88,"i_money":760,"index":1,"max":false,"i_selectedSkin":4,)"
         R"("bl_setVibrate":false,"skins":[0,4,1,3],"pushnotstart":true,"accept":true})"},
        {"noskins.dat",
         R"({"i_level":2,"i_best":9,"i_money":25,"index":0,"max":false,"i_selectedSkin":0,)"
         R"("bl_setVibrate":true,"skins":null,"pushnotstart":false,"accept":false})"},
    };
    for (const auto& c : cases) {
        const Shown shown = show(showFile(test::saveFixture(c.file)));
        EXPECT_EQ(shown.status, 0) << c.file;
        EXPECT_EQ(shown.out, std::string(c.json) + "\n") << c.file;
        EXPECT_EQ(shown.err, "");
    }
}

TEST_F(SaveShow, WithoutAFileReadsTheGamesOwn) {
    // No file is named in the options below, so the command looks for data2.dat in the data
    // directory.
    std::filesystem::copy_file(test::saveFixture("typical.dat"), dir / "data2.dat");
    Options o;
    o.saveShow = true;
    o.dataDir = dir.string();
    // The start of the line is enough to recognise the sample: its level is 12.
    EXPECT_EQ(show(o).out.rfind(R"({"i_level":12,)", 0), 0u);
}

TEST_F(SaveShow, ABadFileGivesTheReadersMessageAndStatus2) {
    std::ifstream in(test::saveFixture("typical.dat"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Keeps only the first 40 bytes, so the file opens but ends too early.
    std::ofstream(dir / "cut.dat", std::ios::binary) << bytes.substr(0, 40);

    for (const auto& file : {dir / "cut.dat", dir / "missing.dat"}) {
        const Shown shown = show(showFile(file));
        EXPECT_EQ(shown.status, 2) << file;
        // Nothing may reach the output on failure, not even the values read before the cut.
        EXPECT_EQ(shown.out, "") << file;
        EXPECT_NE(shown.err.find(file.string()), std::string::npos) << shown.err;
    }
    // For the cut file the message also gives a byte position.
    EXPECT_NE(show(showFile(dir / "cut.dat")).err.find("byte "), std::string::npos);
}

}  // namespace
}  // namespace ruzar
