// `--pointer FILE`: the script's lines, what the pointer sees frame by frame, and a replayed
// tap on a button of the headless game.
#include "app/pointer_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_headless.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/pointer_tracker.h"
#include "game/game_fixture.h"
#include "game/save/save_file.h"
#include "save_fixtures.h"

namespace ruzar {
namespace {

// Each tap goes down on one frame and up on the next. The second lands on a row of the menu that
// the first one opens, so their order matters.
constexpr const char* kOptionsThenVibration =
    "30 down 90 90\n31 up 90 90\n40 down 360 350\n41 up 360 350\n";

// No file is opened here: "taps.txt" is only the name that error messages carry.
std::optional<PointerScript> parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return PointerScript::parse(in, "taps.txt", error);
}

TEST(PointerScript, ABadLineIsAnErrorNamingTheFileAndTheLine) {
    const struct {
        const char* script;
        const char* where;
    } cases[] = {
        {"3 down 10", "taps.txt:1:"},
        {"3 down 10 20 30", "taps.txt:1:"},
        {"# a comment\n\nx down 10 20", "taps.txt:3:"},
        {"-1 down 10 20", "taps.txt:1:"},
        {"2.5 down 10 20", "taps.txt:1:"},
        {"3 tap 10 20", "taps.txt:1:"},
        {"3 DOWN 10 20", "taps.txt:1:"},
        {"3 down -4 20", "taps.txt:1:"},
        {"3 down 10 nan", "taps.txt:1:"},
        {"3 down 10 inf", "taps.txt:1:"},
        {"5 down 10 20\n4 up 10 20", "taps.txt:2:"},
        {"5 down 10 20\n6 down 10 20", "taps.txt:2:"},
        {"5 up 10 20", "taps.txt:1:"},
        {"5 down 1 2\n6 up 1 2\n7 up 1 2", "taps.txt:3:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(parse(c.script, error));
        // rfind with position 0 matches only at the start, so the message must begin with the file
        // and line.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(PointerScript::load("/nonexistent/taps.txt", error));
    EXPECT_NE(error.find("/nonexistent/taps.txt"), std::string::npos);
}

TEST(PointerScript, EventsReachThePointerBeforeTheirFrame) {
    std::string error;
    auto script = parse(
        "# a drag, then a tap within one frame\n"
        "2 down 100 200\n"
        "4 move 150.5 200\n"
        "6 up 160 210\n"
        "\n"
        "9 down 30 40\n"
        "9 up 30 40\n",
        error);
    ASSERT_TRUE(script) << error;
    // Three events of the drag and two of the tap; the comment and the blank line add none.
    ASSERT_EQ(script->events().size(), 5u);

    eng::PointerTracker tracker;
    std::vector<eng::Pointer> seen;
    for (long frame = 0; frame < 12; ++frame) {
        // Feeding comes before polling, so an event of frame N shows in seen[N]. There is one poll
        // a frame, since pressed and released each last for a single poll.
        script->feed(frame, tracker);
        eng::Pointer p;
        tracker.poll(p);
        seen.push_back(p);
    }
    EXPECT_FALSE(seen[1].held);
    EXPECT_TRUE(seen[2].pressed);
    EXPECT_EQ(seen[2].position, eng::Vec2(100, 200));
    // Frame 3 has no event: the pointer stays held from frame 2, but the press itself is over.
    EXPECT_TRUE(seen[3].held && !seen[3].pressed);
    EXPECT_EQ(seen[4].position, eng::Vec2(150.5f, 200));
    EXPECT_TRUE(seen[6].released);
    EXPECT_EQ(seen[6].position, eng::Vec2(160, 210));
    // A press and release before the same frame still show as a tap over two frames.
    EXPECT_TRUE(seen[9].pressed);
    EXPECT_EQ(seen[9].position, eng::Vec2(30, 40));
    EXPECT_TRUE(seen[10].released);
    // The tap of frame 9 had its release put off to frame 10, so frame 11 is the first idle one.
    EXPECT_FALSE(seen[11].held || seen[11].pressed || seen[11].released);
}

TEST(PointerScript, AReplayedTapPressesAButtonOfTheHeadlessGame) {
    eng::log::setQuiet(true);
    test::resetLaunchState();
    const std::filesystem::path dir = test::freshDataDir();
    // Vibration on. The options button at the top left of the 720 x 1280 screen opens the
    // menu, whose vibration row sits above the middle.
    std::filesystem::copy_file(test::saveFixture("typical.dat"), dir / "data2.dat");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before load reads it.
    std::ofstream(dir / "taps.txt") << kOptionsThenVibration;
    std::string error;
    auto script = PointerScript::load((dir / "taps.txt").string(), error);
    ASSERT_TRUE(script) << error;

    Options o;
    o.headless = true;
    // The last event is on frame 41, which leaves some frames for the game to act on it.
    o.frames = 50;
    o.dataDir = dir.string();
    ASSERT_EQ(runHeadless(o, &*script), 0);
    Data saved;
    eng::PosixFileSystem files;
    readSaveFileInto(files, dir / "data2.dat", saved);
    // The profile started with vibration on, so false here means that both taps arrived and that
    // the change was saved.
    EXPECT_FALSE(saved.bl_setVibrate);
    // The game keeps its state in statics, so it is reset again for the tests that follow in this
    // process.
    test::resetLaunchState();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ruzar
