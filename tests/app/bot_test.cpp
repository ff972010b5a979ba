#include "app/bot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bot_fixture.h"
#include "engine/render/mesh_filter.h"
#include "game/play/scr_Cup.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"
#include "game/save/nrbf_reader.h"
#include "game/save/save_file.h"

namespace ruzar {
namespace {

// The whole game through the pointer alone, as the bot plays it.
class BotRun : public BotGame {
  protected:
    std::vector<RunReport> play(int runs, uint64_t seed) {
        start(seed);
        Bot bot(*engine, platform.pointer(), runs);
        std::vector<RunReport> reports;
        bot.onRun = [&](const RunReport& r) { reports.push_back(r); };
        for (long frame = 0; frame < 60L * 120 * runs && !bot.finished(); ++frame) {
            bot.beforeFrame();
            engine->frame(1.0f / 60);
        }
        return reports;
    }
};

TEST_F(BotRun, WinsTheFirstLevelAndTheSaveHoldsTheNextLevelAndTheReward) {
    const auto reports = play(1, 3);
    ASSERT_EQ(reports.size(), 1u);
    const RunReport& run = reports[0];
    EXPECT_TRUE(run.won) << run.toJson();
    EXPECT_EQ(run.level, 1);
    ASSERT_EQ(run.cups.size(), 2u);
    for (const auto& cup : run.cups) EXPECT_GE(cup.counted, cup.needed) << run.toJson();

    // End(true) saved: the next level and the whole reward, drawn from 25 to 50.
    const Data saved = readSaveRecord(test::readBytes(saveFilePath(dir)));
    // The report numbers levels from 1 and the save from 0, so a saved 1 is the second level.
    EXPECT_EQ(saved.i_level, 1);
    EXPECT_GE(saved.i_money, 25);
    EXPECT_LE(saved.i_money, 50);
    // The save started empty, so the balance is just this run's reward.
    EXPECT_EQ(saved.i_money, run.gems);
    EXPECT_EQ(saved.i_best, run.best);
}

TEST_F(BotRun, ContinuesThroughTheResultPanelIntoTheNextRun) {
    const auto reports = play(2, 5);
    ASSERT_EQ(reports.size(), 2u);
    // The second run is played in a freshly loaded scene, at the level the first one left.
    EXPECT_EQ(reports[1].level, reports[0].won ? 2 : 1);
    EXPECT_GE(engine->sceneLoadCount(), 2);
}

// Level 5 ends in the bonus line: its crystal balls lie on the track, and every one the machine
// pushes in pays a gem.
TEST_F(BotRun, SweepsTheBonusStagesCrystalBallsIntoTheBonusLineForAGemEach) {
    start(11, 5);
    Bot bot(*engine, platform.pointer(), 1);
    int crystalsOnTrack = -1, gemsAtStop = -1, gemsPaid = -1, counted = -1;
    for (long frame = 0; frame < 60L * 120 && !bot.finished() && gemsPaid < 0; ++frame) {
        bot.beforeFrame();
        engine->frame(1.0f / 60);
        if (scr_Game::scr_cup.empty() || !scr_Game::scr_cup.back()) continue;
        const scr_Cup& line = *scr_Game::scr_cup.back();
        ASSERT_TRUE(line.bl_bonusLine);
        if (crystalsOnTrack < 0) {
            const scr_Game& game = *engine->scene()->find("Game")->getComponent<scr_Game>();
            crystalsOnTrack = 0;
            for (eng::Transform* root : engine->scene()->roots())
                for (const eng::MeshFilter* f :
                     root->gameObject().getComponentsInChildren<eng::MeshFilter>())
                    if (f->mesh == game.ms_crystal && f->gameObject().compareTag("Ball"))
                        ++crystalsOnTrack;
        }
        if (line.bl_check && gemsAtStop < 0) gemsAtStop = scr_Perm::i_gems;
        if (gemsAtStop >= 0 && !line.bl_check) {
            gemsPaid = scr_Perm::i_gems - gemsAtStop;
            counted = line.i_ballCount;
        }
    }
    EXPECT_GT(crystalsOnTrack, 10);
    ASSERT_GE(gemsPaid, 0) << "the machine never reached the bonus line";
    EXPECT_GT(counted, crystalsOnTrack / 4);
    EXPECT_EQ(gemsPaid, counted);
}

}  // namespace
}  // namespace ruzar
