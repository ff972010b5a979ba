// The profile's counts stop at the limit its loader accepts: a won run near the limit saves a
// profile that the next scene load reads back whole instead of setting it aside.
#include "engine/physics/sphere_volume.h"
#include "game/profile/profile_count.h"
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

        // Enough balls drop into the last cup for its bridge to open, and the run is won.
        const int last = scr_Perm::i_stages - 1;
        scr_Game::stageNow = last;
        scr_Cup& cup = this->cup(last);
        cup.bl_check = true;
        eng::GameObject& ball = scene().create("TestBall");
        ball.setTag("Ball");
        eng::Volume& volume = ball.addComponent<eng::SphereVolume>();
        for (int i = 0; i < std::max(cup.i_ballNeed, 2); ++i) cup.onTriggerEnter(volume);
        frames(framesToReach(1.0f) + framesToReach(0.5f));  // the verdict, the bridge turning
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
