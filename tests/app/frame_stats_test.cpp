// `--stats FILE`: one line per frame from the game itself, headless and offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/run_headless.h"
#include "app/run_window.h"
#include "engine/core/log.h"
#include "game/game_fixture.h"

namespace ruzar {
namespace {

// The members follow the column order of the file; readStats extracts them in the same order.
struct StatsLine {
    long frame = 0;
    double work = 0, physics = 0, render = 0;
    long awake = 0, triangles = 0;
    double clock = 0;
};

struct StatsFile {
    std::string header;
    std::vector<StatsLine> lines;
    bool wellFormed = true;  // every line held exactly the seven columns
};

// Keeps malformed lines in the list and only clears wellFormed, so the line count stays comparable
// with the frame count. A file that can't be opened gives an empty header and no lines.
StatsFile readStats(const std::filesystem::path& path) {
    StatsFile file;
    std::ifstream in(path);
    std::getline(in, file.header);
    for (std::string text; std::getline(in, text);) {
        std::istringstream fields(text);
        StatsLine l;
        std::string extra;
        fields >> l.frame >> l.work >> l.physics >> l.render >> l.awake >> l.triangles >> l.clock;
        // Two failures are caught: with six columns the last extraction fails and fields turns
        // false, and with eight the extra word is read successfully.
        file.wellFormed = file.wellFormed && fields && !(fields >> extra);
        file.lines.push_back(l);
    }
    return file;
}

class FrameStats : public ::testing::Test {
  protected:
    FrameStats() : dir(test::freshDataDir()) {
        eng::log::setQuiet(true);
        test::resetLaunchState();
    }
    ~FrameStats() override {
        test::resetLaunchState();
        std::filesystem::remove_all(dir);
    }

    // Frames numbered from 1 without gaps, parts within the whole, the clock advancing.
    static void expectConsistent(const StatsFile& stats, long frames) {
        // A result of 0 from rfind at position 0 means the header starts with this text; whatever
        // follows is left open.
        EXPECT_EQ(stats.header.rfind("# frame work_ms physics_ms render_ms", 0), 0u);
        EXPECT_TRUE(stats.wellFormed);
        // The later checks index by frame, so a wrong count ends this helper here.
        ASSERT_EQ(stats.lines.size(), static_cast<size_t>(frames));
        for (size_t i = 0; i < stats.lines.size(); ++i) {
            const StatsLine& l = stats.lines[i];
            EXPECT_EQ(l.frame, static_cast<long>(i + 1));
            EXPECT_GE(l.physics, 0);
            EXPECT_GE(l.render, 0);
            // Physics and rendering are parts of the frame's work, so their sum may exceed it only
            // by the 0.01 ms tolerance.
            EXPECT_LE(l.physics + l.render, l.work + 0.01);
            EXPECT_NEAR(l.clock, static_cast<double>(i + 1) / 60, 1e-3);
        }
    }

    const std::filesystem::path dir;
};

TEST_F(FrameStats, AHeadlessRunReportsEveryFrameWithItsAwakeBodiesAndNoTriangles) {
    Options o;
    o.headless = true;
    o.bot = true;
    o.frames = 90;
    o.dataDir = dir.string();
    o.stats = (dir / "stats.txt").string();
    ASSERT_EQ(runHeadless(o), 0);
    const StatsFile stats = readStats(o.stats);
    expectConsistent(stats, 90);
    // Nothing is drawn without a window, so a count above zero would mean rendering work leaked
    // into the headless path.
    for (const StatsLine& l : stats.lines) EXPECT_EQ(l.triangles, 0);
    // The balls of the first level's two stages (a few dozen) fall onto the track, then sleep
    // until the machine comes.
    EXPECT_GT(stats.lines.front().awake, 30);
    EXPECT_LT(stats.lines.back().awake, 10);
}

TEST_F(FrameStats, AnOffscreenRunCountsTheTrianglesItDraws) {
    // Set before runWindow, as SDL reads its video driver choice when video starts; the run then
    // needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Options o;
    o.screenshot = (dir / "shot.png").string();
    o.frames = 5;
    o.dataDir = dir.string();
    o.stats = (dir / "stats.txt").string();
    // The setup callback hands the renderer to the modules, which the headless bot tests do not
    // do.
    ASSERT_EQ(runWindow(o,
                        [](eng::Engine& engine, eng::Renderer& renderer) {
                            registerGameScenes(engine);
                            return addGameModules(engine, eng::AudioOutput::Headless, &renderer);
                        }),
              0);
    const StatsFile stats = readStats(o.stats);
    expectConsistent(stats, 5);
    for (const StatsLine& l : stats.lines) {
        // The floor is far below nothing but well above an empty frame: it shows that the scene
        // was drawn without tying the test to exact models.
        EXPECT_GT(l.triangles, 1000);
        EXPECT_GT(l.render, 0);
    }
}

// The parent directory is never created, so opening the file fails. Both ways of running must
// report this with the same status.
TEST_F(FrameStats, AFileThatCannotBeWrittenStopsTheRunWithStatus2) {
    Options o;
    o.headless = true;
    o.dataDir = dir.string();
    o.stats = (dir / "no-such-dir" / "stats.txt").string();
    EXPECT_EQ(runHeadless(o), 2);
    // The same options are reused with only the mode switched, so the bad path stays the one cause
    // of failure.
    o.headless = false;
    o.screenshot = (dir / "shot.png").string();
    EXPECT_EQ(
        runWindow(o, [](eng::Engine&,
                        eng::Renderer&) { return std::vector<std::unique_ptr<eng::Module>>{}; }),
        2);
}

}  // namespace
}  // namespace ruzar
