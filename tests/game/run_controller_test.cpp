// A run from the title to the result panel and the reload, driven through the controller's
// per-frame step the way the cups drive it.
#include <gmock/gmock.h>

#include "content/sounds/game_sounds.h"
#include "game/menus/Scr_PP.h"
#include "game/menus/page_addresses.h"
#include "game_fixture.h"

namespace ruzar::test {
namespace {

using RunController = GameTest;

// Frames of kFrame until the summed frame time reaches `seconds`, the way the game's timers sum.
int framesToReach(float seconds) {
    // Summing kFrame in float repeats the rounding of a timer that adds up frame time. Dividing
    // seconds by kFrame could land one frame off, and the tests below check the exact frame on
    // which a wait ends.
    float sum = 0;
    int frames = 0;
    while (sum < seconds) {
        sum += kFrame;
        ++frames;
    }
    return frames;
}

// Data is filled by position, so the values must keep the order of its members. The level counts
// from zero: a profile with level 3 shows as "Level 4".
Data profile(int level, int best, int gems) {
    return {level, best, gems, 0, false, 0, true, std::vector<int32_t>{0}, false, true};
}

// What the last cup does when the last bridge has opened, or when a cup fails.
void finishRun(bool won, int score) {
    scr_Game::i_score = score;
    scr_Game::won = won;
    // Only a win raises the level, and it does so before the controller has ended the run, so for
    // a while the level in memory is one ahead of the save file.
    if (won) ++scr_Perm::i_level;
    // The controller acts on this flag during the following frames and clears it once the run has
    // ended, so score, outcome and level must be set before the next frame.
    scr_Game::bl_waitEnd = true;
}

TEST_F(RunController, SceneStartShowsTheTitleTheLevelAndTheReward) {
    writeSave(profile(0, 0, 37));
    startGame();
    scr_Game& g = game();
    // The captions of both result panels are already filled when the scene starts, before the
    // outcome is known.
    for (const auto& caption : {g.EndLevel, g.EndLevelOut, g.FEndLevel, g.FEndLevelOut})
        EXPECT_EQ(caption->text, "Level 1");
    EXPECT_GE(scr_Game::i_getCrystal, 25);
    EXPECT_LE(scr_Game::i_getCrystal, 50);
    const std::string reward = "+" + std::to_string(scr_Game::i_getCrystal);
    EXPECT_EQ(g.txt_endCrystal->text, reward);
    EXPECT_EQ(g.txt_endCrystalOut->text, reward);
    EXPECT_EQ(g.txt_myCrystal->text, "37");
    EXPECT_EQ(g.txt_myCrystalOut->text, "37");
    for (const auto& title : {g.obj_titel, g.obj_tts, g.obj_shop, g.obj_option, g.obj_map})
        EXPECT_TRUE(title->activeSelf());
    EXPECT_FALSE(g.txt_score->gameObject().activeSelf());
    EXPECT_FALSE(g.obj_gridLevel->activeSelf());
    EXPECT_EQ(g.img_Vib->sprite, g.spr_VibOn);
    EXPECT_TRUE(g.obj_mark->activeSelf());  // 37 gems buy the first map object
    EXPECT_FALSE(scr_Game::bl_start);
}

TEST_F(RunController, TheRewardIsDrawnFrom25To50) {
    std::vector<int> seen(51, 0);
    for (int load = 0; load < 150; ++load) {
        startGame();
        // The fatal checks also guard the index below: seen has slots 0 to 50, and a larger reward
        // would write past its end.
        ASSERT_GE(scr_Game::i_getCrystal, 25);
        ASSERT_LE(scr_Game::i_getCrystal, 50);
        ++seen[static_cast<size_t>(scr_Game::i_getCrystal)];
    }
    // There are 26 possible rewards, so an even draw gives each about six hits in 150 loads,
    // enough to expect both ends of the range.
    EXPECT_GT(seen[25], 0);
    EXPECT_GT(seen[50], 0);
}

TEST_F(RunController, GameStartHidesTheTitleAndShowsTheHud) {
    startGame();
    scr_Game& g = game();
    g.GameStart();
    EXPECT_TRUE(scr_Game::bl_start);
    for (const auto& title : {g.obj_titel, g.obj_tts, g.obj_shop, g.obj_option, g.obj_map})
        EXPECT_FALSE(title->activeSelf());
    EXPECT_TRUE(g.txt_score->gameObject().activeSelf());
    EXPECT_TRUE(g.obj_gridLevel->activeSelf());
    EXPECT_FALSE(g.img_start->raycastTarget);
}

TEST_F(RunController, AWonRunEndsOneSecondAfterTheLastBridgeAndSaves) {
    writeSave(profile(3, 5, 100));
    startGame();
    scr_Game& g = game();
    g.GameStart();
    // The reward is drawn anew at each scene load, so the expected totals are built from the value
    // this load produced.
    const int reward = scr_Game::i_getCrystal;
    finishRun(true, 12);

    const int wait = framesToReach(1.0f);
    // One frame short of the second: the panel must still be hidden and the file must still hold
    // level 3, although finishRun has already raised the level in memory to 4.
    frames(wait - 1);
    EXPECT_FALSE(g.obj_win->activeSelf());
    EXPECT_EQ(readSave().i_level, 3);
    frames(1);
    EXPECT_TRUE(g.obj_win->activeSelf());
    EXPECT_FALSE(g.obj_fail->activeSelf());
    EXPECT_FALSE(g.txt_score->gameObject().activeSelf());
    EXPECT_FALSE(scr_Game::bl_waitEnd);
    EXPECT_EQ(scr_Perm::i_gems, 100 + reward);  // the whole reward at once
    EXPECT_EQ(scr_Game::i_best, 12);
    EXPECT_EQ(scr_Game::i_score, 12);  // carries over to the next level
    EXPECT_EQ(scr_Perm::difficulty, 1);
    const Data saved = readSave();
    EXPECT_EQ(saved.i_level, 4);
    EXPECT_EQ(saved.i_money, 100 + reward);
    EXPECT_EQ(saved.i_best, 12);
    EXPECT_EQ(g.txt_endScore->text, "Score 12");
    EXPECT_EQ(g.txt_endScoreOut->text, "Score 12");
    EXPECT_EQ(g.txt_endBest->text, "Best 12");
    EXPECT_EQ(g.EndLevel->text, "Level 4");  // the level played, not the one raised
    EXPECT_EQ(plays(gameSounds().ac_win), 1);

    // The count-up and the reveal run their course: one tick per gem.
    frames(framesToReach(0.05f) * (reward + 2) + 60);
    // The frames above cover reward + 2 ticks of 0.05 seconds and 60 more; a reward of 25 gets 27
    // ticks. The gem total was complete before this, and only the caption counts up to it.
    EXPECT_FALSE(scr_Game::bl_crystalAnim);
    EXPECT_EQ(g.txt_myCrystal->text, std::to_string(100 + reward));
    EXPECT_EQ(plays(gameSounds().ac_coin), reward);
    for (const auto& item : g.obj_winPanel) EXPECT_TRUE(item->activeSelf());

    // Continue reloads the scene for the next level.
    const int loads = engine->sceneLoadCount();
    g.GameRestart();
    frames(30);  // the fade out, the reload, the fade in
    EXPECT_EQ(engine->sceneLoadCount(), loads + 1);
    // The reload has replaced the scene that g came from, so the controller is fetched again.
    EXPECT_EQ(game().EndLevel->text, "Level 5");
    EXPECT_EQ(scr_Game::i_score, 12);
    EXPECT_FALSE(scr_Game::bl_start);
}

TEST_F(RunController, ALostRunEndsAtOnceAndOnlyGameRestartSaves) {
    writeSave(profile(2, 5, 40));
    startGame();
    scr_Game& g = game();
    g.GameStart();
    finishRun(false, 7);

    frames(1);
    EXPECT_TRUE(g.obj_fail->activeSelf());
    EXPECT_FALSE(g.obj_win->activeSelf());
    EXPECT_FALSE(g.obj_gridLevel->activeSelf());
    EXPECT_FALSE(scr_Game::bl_waitEnd);
    EXPECT_EQ(g.txt_FendScore->text, "Score 7");
    EXPECT_EQ(g.txt_FendScoreOut->text, "Score 7");
    EXPECT_EQ(g.txt_FendBest->text, "Best 7");
    EXPECT_EQ(g.txt_FendBestOut->text, "Best 7");
    // The panel keeps "Score 7" while the running score drops to zero; after a win the score is
    // kept instead.
    EXPECT_EQ(scr_Game::i_score, 0);
    EXPECT_EQ(scr_Game::i_best, 7);
    EXPECT_EQ(scr_Perm::i_gems, 40);
    EXPECT_EQ(scr_Perm::difficulty, -1);
    // The new best of 7 is in memory only; the file keeps the old 5 until GameRestart.
    EXPECT_EQ(readSave().i_best, 5);

    frames(framesToReach(0.125f) * 5 + 10);
    for (const auto& item : g.obj_losePanel) EXPECT_TRUE(item->activeSelf());

    g.GameRestart();
    EXPECT_EQ(readSave().i_best, 7);
}

TEST_F(RunController, InterstitialsFollowTheLevelAndTheOutcome) {
    // In these rows inRestart is 1 exactly where level + 1 divides by 3: levels 2 and 5 give 3 and
    // 6, while 0, 3 and 4 give 1, 4 and 5. On a loss inEnd is 1 without revive and 0 with it.
    const struct {
        bool won;
        int level;  // before the run
        bool revive;
        int inEnd, inRestart;
    } cases[] = {
        {true, 3, false, 1, 0},   // won into level 4
        {true, 2, false, 0, 1},   // won into level 3
        {true, 5, true, 0, 1},    // won into level 6; revive only matters on a loss
        {false, 2, false, 1, 1},  // lost level 2: (2 + 1) mod 3 = 0
        {false, 2, true, 0, 1},  {false, 0, false, 1, 0}, {false, 4, true, 0, 0},
    };
    for (const auto& c : cases) {
        resetLaunchState();
        writeSave(profile(c.level, 0, 0));
        startGame();
        perm().revive = c.revive;
        game().GameStart();
        finishRun(c.won, 3);
        // The request counter runs on across the cases, so each one measures from its own starting
        // value.
        const int before = ads.interstitialRequests();
        // A loss ends on the first frame and a win after a second, so this wait covers both.
        frames(framesToReach(1.0f) + 1);
        ASSERT_TRUE(game().obj_win->activeSelf() || game().obj_fail->activeSelf());
        EXPECT_EQ(ads.interstitialRequests() - before, c.inEnd)
            << (c.won ? "won" : "lost") << " level " << c.level << " revive " << c.revive;
        game().GameRestart();
        EXPECT_EQ(ads.interstitialRequests() - before, c.inEnd + c.inRestart)
            << (c.won ? "won" : "lost") << " level " << c.level << " revive " << c.revive;
    }
}

TEST_F(RunController, NoRunStartsBeforeConsent) {
    // Scene 0 is registered again with the consent panel switched off, because an active panel
    // records consent as soon as the scene loads.
    engine->registerScene(0, [](eng::Scene& s) {
        buildGameScene(s);
        s.find("Canvas/Consent")->setActive(false);
    });
    startGame();
    scr_Game& g = game();
    g.GameStart();
    EXPECT_FALSE(scr_Game::bl_start);
    EXPECT_TRUE(g.obj_titel->activeSelf());
    EXPECT_FALSE(readSave().accept);

    object("Canvas/Consent").getComponent<Scr_PP>()->Accept();
    EXPECT_TRUE(readSave().accept);
    g.GameStart();
    EXPECT_TRUE(scr_Game::bl_start);
    EXPECT_FALSE(g.obj_titel->activeSelf());
}

TEST_F(RunController, TheConsentPanelRecordsConsentAtEverySceneLoad) {
    startGame();
    EXPECT_TRUE(scr_Perm::accept);
    EXPECT_FALSE(object("Canvas/Consent").activeSelf());
    EXPECT_TRUE(readSave().accept);

    object("Canvas/Consent").getComponent<Scr_PP>()->PrivacyPolicy();
    EXPECT_EQ(platform.headless.openedUrls,
              std::vector<std::string>{std::string(kPrivacyPolicyUrl)});
}

TEST_F(RunController, TheReviveCountdownEndsTheRunAfterThreeSeconds) {
    startGame();
    scr_Game& g = game();
    g.GameStart();
    g.obj_Revive->setActive(true);
    const int countdown = framesToReach(3.0f);
    frames(countdown / 2);
    EXPECT_NEAR(g.img_fillRevive->fillAmount, 0.5f, 0.01f);
    // Together with the single frame below this makes exactly countdown frames, even when halving
    // rounds down: 181 would split into 90, 90 and 1.
    frames(countdown - countdown / 2 - 1);
    EXPECT_FALSE(g.obj_fail->activeSelf());
    frames(1);
    EXPECT_FALSE(g.obj_Revive->activeSelf());
    EXPECT_TRUE(g.obj_fail->activeSelf());  // ended with the run's outcome, a loss
}

}  // namespace
}  // namespace ruzar::test
