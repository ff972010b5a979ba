// The machine under the player's finger: the tap that starts a run, steering relative to where
// the machine stood at the press, the speed ramp, and the camera that follows it.
#include <algorithm>

#include "play_fixture.h"

namespace ruzar::test {
namespace {

class Player : public PlayTest {
  protected:
    // Long enough for the machine to settle on its steering target.
    void settle() { frames(30); }
    float target() { return player().v3_move.x; }
};

TEST_F(Player, SteeringFollowsTheDragFromWhereTheMachineStoodAtThePress) {
    const struct {
        int width;
        float dragPixels, targetOffset;
    } screens[] = {{720, 80, 10}, {720, -40, -5}, {1440, 160, 10}, {1440, -24, -1.5f}};
    for (const auto& s : screens) {
        SCOPED_TRACE("drag " + std::to_string(s.dragPixels) + " px on " + std::to_string(s.width) +
                     " px");
        resetLaunchState();
        platform.headless.setScreenSize(s.width, s.width * 16 / 9);
        startLevel(0);
        const float range = scr_Player::rand;
        ASSERT_FLOAT_EQ(range, trackWidth(0) / 2 - 2 * machine().localScale().x);
        const eng::Vec2 at{s.width * 0.5f, s.width * 16 / 9 * 0.6f};

        press(at);
        frames(1);
        ASSERT_TRUE(scr_Game::bl_start);
        EXPECT_NEAR(target(), machine().position().x, 1e-5f);
        drag(at + eng::Vec2(s.dragPixels, 0));
        settle();
        EXPECT_NEAR(target(), s.targetOffset, 1e-4f);
        EXPECT_NEAR(machine().position().x, s.targetOffset, 1e-3f);
        EXPECT_EQ(machine().position().y, 0);

        // A new press where the finger happens to land: the machine does not jump.
        release();
        frames(1);
        const eng::Vec2 elsewhere{s.width * 0.2f, s.width * 16 / 9 * 0.7f};
        press(elsewhere);
        frames(1);
        EXPECT_NEAR(target(), machine().position().x, 1e-5f);
        settle();
        EXPECT_NEAR(machine().position().x, s.targetOffset, 1e-3f);
        drag(elsewhere + eng::Vec2(s.dragPixels, 0));
        frames(1);
        EXPECT_NEAR(target(), std::clamp(2 * s.targetOffset, -range, range), 1e-3f);

        // However far the finger goes, the machine keeps to the track.
        for (const float side : {1.0f, -1.0f}) {
            drag(elsewhere + eng::Vec2(side * s.width, 0));
            settle();
            EXPECT_EQ(target(), side * range);
            EXPECT_NEAR(machine().position().x, side * range, 1e-3f);
        }
        release();
    }
}

TEST_F(Player, ATapOnAButtonDoesNotStartTheRun) {
    startLevel(0);
    frames(20);  // the scene has faded in, and its buttons take presses
    press(onScreen(*game().obj_option));
    frames(1);
    release();
    frames(1);
    eng::GameObject& menu = object("OptionsCanvas/Menu");
    EXPECT_TRUE(menu.activeSelf());  // the button took it: the options menu is open
    EXPECT_FALSE(scr_Game::bl_start);
    EXPECT_TRUE(game().obj_titel->activeSelf());
    // A tap beside the open menu closes it, and starts nothing either.
    press({360, 1200});
    frames(1);
    release();
    frames(1);
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_FALSE(scr_Game::bl_start);
    tapToStart();
    EXPECT_FALSE(game().obj_titel->activeSelf());
}

TEST_F(Player, TheSpeedRampsUpByAFiftiethOfTheTopSpeedPerPhysicsStep) {
    scr_Perm::difficulty = 5;
    startLevel(0);
    ASSERT_FLOAT_EQ(scr_Player::playerSpeed, 55);
    tapToStart();
    const float step = engine->time().fixedDeltaTime;
    // One physics step per frame from here on.
    float speed = player().speedNow;
    float z = machine().position().z;
    int rising = 0;
    for (int i = 0; i < 80; ++i) {
        engine->frame(step);
        const float now = player().speedNow;
        if (speed < 55) {
            EXPECT_NEAR(now - speed, 1.1f, 1e-4f) << "step " << i;
            ++rising;
        } else {
            EXPECT_EQ(now, speed) << "step " << i;
        }
        EXPECT_NEAR(machine().position().z - z, now * step, 1e-3f) << "step " << i;
        speed = now;
        z = machine().position().z;
    }
    EXPECT_GE(speed, 55);
    EXPECT_LT(speed, 55 + 1.1f);
    EXPECT_GE(rising, 49);
    EXPECT_LE(rising, 51);
}

TEST_F(Player, TheCameraFollowsTheMachineBeforeTheFirstTap) {
    startLevel(0);
    const eng::Vec3 offset = machine().position() - camera().position();
    EXPECT_EQ(offset, player().v3_cameraDistance);
    auto& body = *machine().gameObject().getComponent<eng::RigidBody>();
    const eng::Vec3 moved = machine().position() + eng::Vec3(3, 0, 20);
    body.setPosition(moved);
    frames(6);
    EXPECT_FALSE(scr_Game::bl_start);
    EXPECT_TRUE(eng::approxEqual(machine().position(), moved));  // no drive before the tap
    EXPECT_TRUE(eng::approxEqual(camera().position(), moved - offset));
}

TEST_F(Player, TheStandingMachineFlingsTheBallsItTouchesTowardsTheCup) {
    startLevel(0);
    // The machine stands until the first tap; the pull zone is off, as at a stop line.
    player().tr_targetStaubsauger->gameObject().setActive(false);
    // Right in front of the machine.
    eng::GameObject& ball = scene().create("TestBall");
    ball.setTag("Ball");
    ball.setLayer(kLayerLoose);
    ball.transform().setPosition(machine().position() + eng::Vec3(0, 1, 0.5f));
    ball.addComponent<eng::SphereVolume>().setRadius(0.6f);
    auto& body = ball.addComponent<eng::RigidBody>();
    frames(2);
    EXPECT_EQ(body.velocity(), eng::Vec3(0, 5, 62));
    frames(1);
    EXPECT_EQ(ball.layer(), kLayerDefault);  // touched: no barrel's blast takes it now
}

}  // namespace
}  // namespace ruzar::test
