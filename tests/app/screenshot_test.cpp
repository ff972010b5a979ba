// `ruzar --screenshot`: the real game scene rendered offscreen, checked where a player would look.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "app/offscreen_shot.h"
#include "app/pointer_script.h"
#include "engine/core/log.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/game_fixture.h"
#include "game/save/save_file.h"
#include "save_fixtures.h"

namespace ruzar {
namespace {

TEST(Screenshot, TheTitleScreenShowsTheTrackTheMachineAndTheTapPrompt) {
    const std::filesystem::path dir = test::freshDataDir();
    Options options;
    options.screenshot = (dir / "title.png").string();
    options.frames = 30;  // past the fade-in
    options.dataDir = dir.string();
    options.dumpScene = (dir / "scene.json").string();
    const Image shot = render(options);
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);

    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3 * 97)
        colours.insert(shot.rgb[i] << 16 | shot.rgb[i + 1] << 8 | shot.rgb[i + 2]);
    EXPECT_GT(colours.size(), 200u) << "a blank or flat frame";

    // The yellow machine stands low in the middle, on the sand.
    int yellow = 0;
    for (int y = 620; y < 800; ++y)
        for (int x = 290; x < 430; ++x) {
            const uint8_t* p = shot.at(x, y);
            yellow += p[0] > 190 && p[1] > 150 && p[2] < 110;
        }
    EXPECT_GT(yellow, 2000);

    // "TAP TO START" in white letters across the lower middle; the water below has none.
    EXPECT_GT(shot.whiteIn(130, 860, 590, 930), 3000);
    EXPECT_LT(shot.whiteIn(250, 1150, 470, 1200), 300);

    // The window run writes the scene after its last frame, as the headless run does.
    std::ifstream dump(options.dumpScene);
    const std::string scene{std::istreambuf_iterator<char>(dump), {}};
    EXPECT_NE(scene.find("\"name\": \"Player\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The title drawn offscreen on phone and tablet shapes from 3:4 to 9:21: the picture has the
// screen's size and every text the interface laid out for it stands inside the screen.
TEST(Screenshot, TheTitleFitsEveryScreenShape) {
    const std::filesystem::path dir = test::freshDataDir();
    const struct {
        int width, height;
    } shapes[] = {{720, 1280},  {1080, 1920}, {1080, 2400}, {1536, 2048},
                  {1080, 1860}, {1080, 2340}, {540, 1200},  {1080, 2520}};
    for (const auto& shape : shapes) {
        const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        Options options;
        options.screenshot = (dir / (size + ".png")).string();
        options.frames = 16;  // past the fade-in
        options.dataDir = (dir / size).string();
        options.width = shape.width;
        options.height = shape.height;
        int texts = 0;
        std::vector<std::string> outside;
        const Image shot = render(options, [&](eng::Engine& engine, eng::SdlPlatform&) {
            texts = 0;
            outside.clear();
            eng::Interface* ui = engine.module<eng::Interface>();
            const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
            for (const eng::UiCanvasLayout& canvas : ui->layout().canvases()) {
                if (canvas.worldSpace) continue;
                for (size_t i = 0; i < canvas.elementCount; ++i) {
                    const eng::UiElement& e = ui->layout().elements()[canvas.firstElement + i];
                    if (!e.text || e.text->text.empty()) continue;
                    ++texts;
                    for (const eng::Vec2 corner : {e.rectMin, e.rectMin + e.rectSize}) {
                        const eng::Vec4 p = e.toOutput * eng::Vec4(corner, 0, 1);
                        if (p.x < -0.5f || p.x > w + 0.5f || p.y < -0.5f || p.y > h + 0.5f)
                            outside.push_back(e.object->name() + " \"" + e.text->text + "\"");
                    }
                }
            }
            return true;
        });
        ASSERT_EQ(shot.width, shape.width);
        ASSERT_EQ(shot.height, shape.height);
        EXPECT_GE(texts, 4);  // the title, the prompt, the gem balance with its outline
        EXPECT_TRUE(outside.empty()) << outside.front() << " leaves the screen";
    }
    std::filesystem::remove_all(dir);
}

// Scripted taps offscreen: the options menu's vibration button turns vibration off, and the file
// says so.
TEST(Screenshot, AReplayedTapPressesAButtonOffscreen) {
    const std::filesystem::path dir = test::freshDataDir();
    std::filesystem::copy_file(test::saveFixture("typical.dat"), dir / "data2.dat");
    // The options button at the top left, then the menu's vibration row above the middle.
    std::istringstream taps("30 down 90 90\n31 up 90 90\n40 down 360 350\n41 up 360 350\n");
    std::string error;
    auto script = PointerScript::parse(taps, "taps", error);
    ASSERT_TRUE(script) << error;
    Options options;
    options.screenshot = (dir / "tapped.png").string();
    options.frames = 50;
    options.dataDir = dir.string();
    const Image shot = render(options, replayPointer(*script));
    EXPECT_EQ(shot.width, 720);
    Data saved;
    eng::PosixFileSystem files;
    readSaveFileInto(files, dir / "data2.dat", saved);
    EXPECT_FALSE(saved.bl_setVibrate);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, SceneOneShowsTheIslandInTheSeaWithThePrice) {
    const std::filesystem::path dir = test::freshDataDir();
    Options options;
    options.screenshot = (dir / "map.png").string();
    options.frames = 30;
    options.dataDir = dir.string();
    options.scene = 1;
    // 1234 gems, three objects unlocked: the next costs 300 and is affordable, in white.
    std::filesystem::copy_file(test::saveFixture("typical.dat"), dir / "data2.dat");
    const Image shot = render(options);
    ASSERT_EQ(shot.width, 720);

    int sand = 0, sea = 0;
    for (int y = 0; y < shot.height; y += 4)
        for (int x = 0; x < shot.width; x += 4) {
            const uint8_t* p = shot.at(x, y);
            sand += p[0] > 180 && p[1] > 150 && p[2] < 170 && p[0] > p[2] + 40;
            sea += p[2] > 150 && p[2] > p[0] + 60;
        }
    const int samples = (shot.width / 4) * (shot.height / 4);
    EXPECT_GT(sand, samples / 6) << "the island fills the middle";
    EXPECT_GT(sea, samples / 4) << "the sea is all around";
    // The price on the buy button, low in the middle.
    EXPECT_GT(shot.whiteIn(260, 1080, 560, 1180), 800);
    std::filesystem::remove_all(dir);
}

// When the game stops before the frame asked for (the bot is done, the game quits), the file
// holds the last frame it drew. Frames of the fade-in differ from one another.
TEST(Screenshot, AGameThatStopsEarlyLeavesTheLastFrameItDrew) {
    const std::filesystem::path dir = test::freshDataDir();
    const auto shoot = [&](const std::string& name, long frames, const FrameHook& hook = {}) {
        Options options;
        options.screenshot = (dir / (name + ".png")).string();
        options.frames = frames;
        options.dataDir = (dir / name).string();  // each from a fresh launch
        return render(options, hook);
    };
    int turns = 0;
    const Image stopped = shoot("stopped", 600, [&](eng::Engine&, eng::SdlPlatform&) {
        return ++turns <= 6;  // six frames drawn
    });
    ASSERT_EQ(stopped.width, 720);
    // Two runs of the same frames differ in a few hundred bytes; fade steps in most of them.
    const size_t bytes = stopped.rgb.size();
    EXPECT_LT(differingBytes(stopped, shoot("sixth", 6)), bytes / 100);
    EXPECT_GT(differingBytes(stopped, shoot("seventh", 7)), bytes / 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ruzar
