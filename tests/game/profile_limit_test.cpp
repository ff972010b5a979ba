// The profile's counts stop at the limit its loader accepts: a won run near the limit saves a
// profile that the next scene load reads back whole instead of setting it aside.
#include "game/ground/profile_count.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

using ProfileLimit = TrackTest;

TEST_F(ProfileLimit, AWonRunAtTheLimitSavesAProfileThatLoadsBackWhole) {
    const struct {
        int level, best, gems, score;  // the score carried over from the runs before
    } cases[] = {
        // (level + 1) is a multiple of 5: the last stage is the bonus line, a gem per ball.
        {kMaxCount - 1, kMaxCount - 1, kMaxCount - 10, kMaxCount - 1},
        {kMaxCount, kMaxCount, kMaxCount, kMaxCount},
        {kMaxCount, 0, kMaxCount - 24, kMaxCount - 1},  // the reward is at least 25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        resetLaunchState();
        writeSave(
            {c.level, c.best, c.gems, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
        startGame();
        game().GameStart();
        scr_Game::i_score = c.score;

        winOnTheLastStage();
        ASSERT_TRUE(scr_Game::won);
        frames(framesToReach(1.0f));  // End, which saves
        ASSERT_TRUE(game().obj_win->activeSelf());
        EXPECT_EQ(scr_Perm::i_level, kMaxCount);
        EXPECT_EQ(scr_Perm::i_gems, kMaxCount);
        EXPECT_EQ(scr_Game::i_best, kMaxCount);

        std::filesystem::path aside = savePath();
        aside += ".bad";
        scr_Perm::i_level = scr_Perm::i_gems = scr_Game::i_best = 0;
        engine->loadScene(0);
        frames(1);
        EXPECT_FALSE(std::filesystem::exists(aside));
        EXPECT_EQ(scr_Perm::i_level, kMaxCount);
        EXPECT_EQ(scr_Perm::i_gems, kMaxCount);
        EXPECT_EQ(scr_Game::i_best, kMaxCount);
    }
}

}  // namespace
}  // namespace ruzar::test
