/*
 * Presses the map's back button through real frames and checks that its sound plays once, that the
 * map stays loaded during the fade, and that the game scene is back within twenty frames of the
 * release.
 */
#include <gtest/gtest.h>

#include "content/sounds/game_sounds.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

using MapBack = PlayTest;

TEST_F(MapBack, TheMapsBackButtonFadesBackToTheGameScene) {
    engine->loadScene(1);
    frames(20);  // the map fades in
    ASSERT_EQ(scene().buildIndex(), 1);
    press(onScreen(object("Canvas/Back")));
    frames(1);
    release();
    frames(5);
    EXPECT_EQ(plays(gameSounds().ac_but), 1);
    EXPECT_EQ(scene().buildIndex(), 1);  // still fading out
    frames(15);
    EXPECT_EQ(scene().buildIndex(), 0);
    EXPECT_NE(scene().find("Game"), nullptr);
}

}  // namespace
}  // namespace ruzar::test
