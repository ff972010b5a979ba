// The overlay that fades every scene in and every scene change out, 0.2 s each way.
#include "game_fixture.h"

namespace ruzar::test {
namespace {

class SceneFade : public GameTest {
  protected:
    eng::Image& overlay() { return *object("FadeCanvas/Fade").getComponent<eng::Image>(); }
    // Fades the fresh scene in completely.
    void startFadedIn() {
        startGame();
        frames(20);
        ASSERT_FALSE(Scr_Fade::bl_aktiv);
    }
};

TEST_F(SceneFade, AFreshSceneFadesInFromOpaqueIn02Seconds) {
    engine->loadScene(0);
    frames(1);
    EXPECT_NEAR(overlay().color.a, 1 - 5 * kFrame, 1e-5f);
    EXPECT_TRUE(overlay().raycastTarget);  // the scene's buttons cannot be pressed yet
    frames(10);                            // 11 frames: 0.183 s
    EXPECT_GT(overlay().color.a, 0);
    EXPECT_TRUE(Scr_Fade::bl_aktiv);
    frames(1);  // 12 frames: 0.2 s, up to the rounding of twelve float steps
    EXPECT_LT(overlay().color.a, 1e-6f);
    frames(1);
    EXPECT_EQ(overlay().color.a, 0);
    EXPECT_FALSE(overlay().raycastTarget);
    EXPECT_FALSE(Scr_Fade::bl_aktiv);
}

TEST_F(SceneFade, SetSceneFadesOutThenLoadsTheScene) {
    startFadedIn();
    Scr_Fade::SetScene(1);
    frames(6);  // half way: 0.1 s
    EXPECT_NEAR(overlay().color.a, 0.5f, 0.01f);
    EXPECT_FALSE(overlay().raycastTarget);  // the fade-out lets presses through
    frames(5);                              // 0.183 s
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(engine->scene()->buildIndex(), 0);
    frames(3);  // 0.2 s reached: the load is asked for, the old scene goes, the map comes
    ASSERT_NE(engine->scene(), nullptr);
    EXPECT_EQ(engine->scene()->buildIndex(), 1);
    EXPECT_GT(overlay().color.a, 0.8f);  // the map fades in from opaque
}

TEST_F(SceneFade, TheLaterOfTwoSetScenesWins) {
    startFadedIn();
    Scr_Fade::SetScene(0);
    frames(3);
    Scr_Fade::SetScene(1);
    frames(20);
    EXPECT_EQ(engine->scene()->buildIndex(), 1);
    EXPECT_EQ(engine->sceneLoadCount(), 2);
}

// While the fresh scene still fades in, a scene change only lets the fade-in finish.
TEST_F(SceneFade, SetSceneDuringTheFadeInLoadsNothing) {
    startGame();
    Scr_Fade::SetScene(1);
    frames(60);
    EXPECT_EQ(engine->scene()->buildIndex(), 0);
    EXPECT_EQ(engine->sceneLoadCount(), 1);
    EXPECT_FALSE(Scr_Fade::bl_aktiv);
}

TEST_F(SceneFade, ALongFrameCompletesAFadeInOneStep) {
    engine->loadScene(0);
    frames(1, 0.2f);
    EXPECT_EQ(overlay().color.a, 0);
    EXPECT_FALSE(Scr_Fade::bl_aktiv);

    Scr_Fade::SetScene(1);
    frames(1, 0.25f);
    frames(1);
    EXPECT_EQ(engine->scene()->buildIndex(), 1);
}

TEST_F(SceneFade, TheMapButtonLeavesThroughTheFadeAndSavesNothing) {
    startFadedIn();
    const std::vector<uint8_t> saved = readBytes(savePath());
    scr_Perm::i_gems = 999;
    game().ClickMap();
    frames(20);
    EXPECT_EQ(engine->scene()->buildIndex(), 1);
    EXPECT_EQ(readBytes(savePath()), saved);
}

}  // namespace
}  // namespace ruzar::test
