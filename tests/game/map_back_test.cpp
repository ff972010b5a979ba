#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/game_fixture.h"

namespace ruzar::test {
namespace {

TEST_F(GameTest, TheMapsBackButtonFadesBackToTheGameScene) {
    engine->loadScene(1);
    frames(20);  // the map fades in
    ASSERT_EQ(scene().buildIndex(), 1);
    object("Canvas/Back").getComponent<eng::Button>()->click();
    frames(5);
    EXPECT_EQ(scene().buildIndex(), 1);  // still fading out
    frames(15);
    EXPECT_EQ(scene().buildIndex(), 0);
    EXPECT_NE(scene().find("Game"), nullptr);
}

}  // namespace
}  // namespace ruzar::test
