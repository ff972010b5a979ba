// The hazards as the content authors them, in the running game scene with real physics: placed
// out over the water, away from the track, so nothing else touches them.
#include "content/scenes/hazard_content.h"
#include "content/sounds/play_sounds.h"
#include "engine/physics/box_volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/scr_BOOM.h"
#include "game/play/scr_Enemy.h"
#include "game/play/scr_ExclamationMark.h"
#include "game/play/scr_wall.h"
#include "game/profile/scr_Perm.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// Parent position for the hazards placed here. A hazard need not sit exactly on it: the wall test
// expects its wall one unit lower, at y 0.
const eng::Vec3 kSpot{120, 1, 80};

class Hazards : public PlayTest {
  protected:
    Hazards() { startLevel(0); }

    // A hazard of `kind` standing at kSpot, past its start step.
    eng::GameObject& place(CellKind kind, int stage = 0) {
        // Each call makes a new root at the same spot. A test that places hazards in turn destroys
        // the hazard's parent, so that neither the root nor the old hazard is left in the way of
        // the next.
        eng::GameObject& root = scene().create("HazardRoot");
        root.transform().setPosition(kSpot);
        eng::GameObject& hazard =
            addHazard(scene(), root.transform(), {kind, 0, 0}, stage, hazardLooks());
        frames(1);
        return hazard;
    }
    // Without gravity the ball hangs where it was put, so a later velocity comes from what hit it.
    // The layer tells the hazards what kind of ball it is: loose, counted, or touched by the
    // machine.
    eng::GameObject& ball(eng::Vec3 at, int layer = kLayerLoose) {
        eng::GameObject& b = scene().create("TestBall");
        b.setTag("Ball");
        b.setLayer(layer);
        b.transform().setPosition(at);
        b.addComponent<eng::SphereVolume>().setRadius(0.625f);
        b.addComponent<eng::RigidBody>().setUseGravity(false);
        return b;
    }
    // A stand-in for the machine: tagged and layered like it, moved by content.
    eng::GameObject& machineAt(eng::Vec3 at) {
        eng::GameObject& m = scene().create("TestMachine");
        m.setTag("Player");
        m.setLayer(kLayerMachine);
        m.transform().setPosition(at);
        // Kinematic, so physics never pushes it: it stays put unless a test sets its position. The
        // trigger box is 4 wide and centred on the origin, so its front is 2 ahead of its
        // position.
        m.addComponent<eng::RigidBody>().setKinematic(true);
        auto& box = m.addComponent<eng::BoxVolume>();
        box.setSize({4, 4, 4});
        box.setTrigger(true);
        return m;
    }
    // The middle of the hazard's box, which may lie away from its origin; something placed here is
    // sure to overlap the box. The hazard must carry the BoxVolume itself, not on a child.
    static eng::Vec3 centreOf(const eng::GameObject& hazard) {
        return hazard.getComponent<eng::BoxVolume>()->worldShape().centre;
    }
};

TEST_F(Hazards, EnemiesSwallowBallsWhereverTheyTouchAndLetTheMachinePass) {
    // Enemy2 is left out because it is the moving wall, driven by scr_wall and tested on its own
    // below.
    for (const CellKind kind : {CellKind::Enemy1, CellKind::Enemy3}) {
        eng::GameObject& enemy = place(kind);
        // The model keeps a world scale of 1 at the enemy's origin.
        const eng::Transform& can = *enemy.getComponent<scr_Enemy>()->tr_can;
        EXPECT_TRUE(eng::approxEqual(can.lossyScale(), {1, 1, 1}));
        EXPECT_TRUE(eng::approxEqual(can.position(), enemy.transform().position()));

        // Held as Ref because swallowing destroys the ball: the Ref then tests false, where a
        // plain reference would dangle.
        eng::Ref<eng::GameObject> loose = &ball(centreOf(enemy));
        eng::Ref<eng::GameObject> touched = &ball(centreOf(enemy) + eng::Vec3(0.5f, 0, 0), 0);
        eng::GameObject& machine = machineAt(centreOf(enemy));
        const auto& ps = *enemy.getComponent<scr_Enemy>()->ps;
        // The recorder keeps its plays across both rounds of the loop, so the gulps are counted as
        // a difference from here.
        const int gulps = plays(playSounds().ac_swallow);
        frames(3);
        EXPECT_EQ(plays(playSounds().ac_swallow) - gulps, 1) << "two balls at once, one gulp";
        EXPECT_FALSE(loose) << "a loose ball is swallowed";
        EXPECT_FALSE(touched) << "so is a ball the machine pushes";
        EXPECT_TRUE(ps.isAlive());
        EXPECT_FALSE(machine.isDestroyed());
        EXPECT_TRUE(machine.activeSelf());
        scene().destroy(machine);
        scene().destroy(enemy.transform().parent()->gameObject());
        frames(10);  // past the gulps' gap
    }
}

TEST_F(Hazards, AWallSetsOffTowardsItsMinusEndEasesOutTurnsAndRemovesBalls) {
    eng::GameObject& wall = place(CellKind::Enemy2);
    const auto& w = *wall.getComponent<scr_wall>();
    const eng::Vec3 start = kSpot + eng::Vec3(0, -1, 0);
    // moveDist is the whole travel, half to each side of the start: a moveDist of 6 would put the
    // ends at x 117 and 123.
    EXPECT_TRUE(eng::approxEqual(w.v31, start - eng::Vec3(w.moveDist / 2, 0, 0)));
    EXPECT_TRUE(eng::approxEqual(w.v30, start + eng::Vec3(w.moveDist / 2, 0, 0)));
    EXPECT_FALSE(w.bl_hin);

    // Out to the -x end: each frame covers speed·dt of what remains, so the steps shrink, and it
    // turns 0.25 before the end.
    float last = wall.transform().position().x;
    // Larger than any real step, so the first comparison passes.
    float lastStep = 1e9f;
    int frame = 0;
    while (!w.bl_hin) {
        // Stops after about ten seconds of game time, so a wall that never turns fails the test
        // and doesn't hang it.
        ASSERT_LT(++frame, 600);
        frames(1);
        const float x = wall.transform().position().x;
        const float step = last - x;
        EXPECT_GT(step, 0);
        // A fixed share of a shrinking distance shrinks too: with a share of 1/30 and 6 units left
        // the steps are 0.2, then 5.8/30, about 0.193.
        EXPECT_LT(step, lastStep);
        lastStep = step;
        last = x;
    }
    // The turn comes within 0.25 of the end, and an easing approach never quite gets there, hence
    // the strict bound on the other side.
    EXPECT_LE(last, w.v31.x + 0.25f);
    EXPECT_GT(last, w.v31.x);
    frames(1);
    EXPECT_GT(wall.transform().position().x, last) << "heading back to +x";

    eng::GameObject& b = ball(centreOf(wall));
    eng::GameObject& machine = machineAt(centreOf(wall));
    frames(2);
    // The wall switches the ball off and does not destroy it, so the plain reference stays valid
    // here.
    EXPECT_FALSE(b.activeSelf());
    EXPECT_EQ(plays(playSounds().ac_scrape), 1);
    EXPECT_TRUE(machine.activeSelf());
    EXPECT_TRUE(w.ps->isAlive());
}

TEST_F(Hazards, ABarrelBlowsUpOnceWhenTheMachineTouchesItSparingTouchedBalls) {
    eng::GameObject& barrel = place(CellKind::Barrel);
    auto& boom = *barrel.getComponent<scr_BOOM>();
    boom.move = false;  // keep it still, so the balls stand where the test put them
    const eng::Vec3 centre = barrel.transform().position();
    // The near balls stand at most about 3.2 from the centre (3, 0.6 and 1 along the axes), so a
    // radius above 4 surely covers them.
    ASSERT_GT(boom.radius, 4);
    const auto near = [&](float x, float z) { return centre + eng::Vec3(x, 0.6f, z); };
    eng::GameObject& loose = ball(near(3, 1));
    eng::GameObject& counted = ball(near(-3, 1), kLayerCounted);
    eng::GameObject& touched = ball(near(0, -3), kLayerDefault);
    eng::GameObject& far = ball(near(boom.radius + 3, 0));
    // The balls must be at rest before the machine arrives; otherwise the speeds measured later
    // would prove nothing about the blast.
    frames(2);
    for (eng::GameObject* b : {&loose, &counted, &touched, &far})
        ASSERT_TRUE(eng::approxEqual(b->getComponent<eng::RigidBody>()->velocity(), {0, 0, 0}));

    // The machine stays in contact for all 30 frames, so a barrel that could go off again would
    // have the chance to.
    machineAt(centreOf(barrel));
    int explosions = 0;
    size_t particles = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        const size_t now = boom.ps->particles().size();
        // Adds 1 when the count jumps by more than 5 within a frame: 0 to 40 counts, 40 to 38 does
        // not. Adding on the right avoids a subtraction that would wrap, as the sizes are
        // unsigned.
        explosions += now > particles + 5;  // a new burst, not the tail of the last
        particles = now;
    }
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(plays(playSounds().ac_blast), 1);
    // Horizontal speed only; movement up or down is ignored.
    const auto speed = [](const eng::GameObject& b) {
        eng::Vec3 v = b.getComponent<eng::RigidBody>()->velocity();
        return glm::length(eng::Vec2(v.x, v.z));
    };
    EXPECT_GT(speed(loose), 3) << "a loose ball is thrown";
    EXPECT_GT(speed(counted), 3) << "so is one counted in a cup";
    EXPECT_EQ(speed(touched), 0) << "a ball the machine touched rides it out";
    EXPECT_EQ(speed(far), 0) << "out of reach";
    EXPECT_GT(loose.transform().position().x, near(3, 1).x) << "away from the barrel";

    // Gone: no box to meet, no fire, nothing drawn but the blast.
    EXPECT_FALSE(boom.move);
    EXPECT_FALSE(barrel.getComponent<eng::BoxVolume>()->enabled());
    EXPECT_FALSE(boom.obj_fire->activeSelf());
    // With no renderers the loop below would pass without checking anything.
    ASSERT_FALSE(barrel.getComponentsInChildren<eng::MeshRenderer>().empty());
    for (const eng::MeshRenderer* r : barrel.getComponentsInChildren<eng::MeshRenderer>())
        EXPECT_FALSE(r->enabled()) << r->gameObject().name();
    EXPECT_TRUE(boom.ps->isAlive());
}

TEST_F(Hazards, ABarrelSlidesAtItsOwnRandomPaceFromARandomSide) {
    int towardsPlus = 0;
    for (int i = 0; i < 16; ++i) {
        const auto& boom = *place(CellKind::Barrel).getComponent<scr_BOOM>();
        EXPECT_GE(boom.speed, 2.0f);
        EXPECT_LE(boom.speed, 3.0f);
        towardsPlus += boom.bl_hin;
    }
    // Both sides must turn up among the 16. If each were equally likely, all 16 would agree about
    // once in 32,768 runs.
    EXPECT_GT(towardsPlus, 0);
    EXPECT_LT(towardsPlus, 16);
}

TEST_F(Hazards, AWarningMarkPopsUpOnceHoldsAndShrinksAwayEvenWithTheMachineStillNear) {
    eng::GameObject& enemy = place(CellKind::Enemy1);
    const auto& mark = *enemy.getComponentInChildren<scr_ExclamationMark>();
    eng::GameObject& image = mark.tr_image->gameObject();
    // The full scale, read before the mark pops up, because the image's own scale changes during
    // the animation.
    const eng::Vec3 full = mark.v3_image;
    ASSERT_GT(full.x, 0);
    EXPECT_FALSE(image.activeSelf());

    // Near, not touching the enemy itself.
    machineAt(enemy.transform().position() + eng::Vec3(0, 0, -10));
    // The machine's box ends 8 units short of the enemy's origin, so it is the mark's own, longer
    // reach that notices it.
    frames(2);
    ASSERT_TRUE(image.activeSelf());
    EXPECT_TRUE(mark.first);
    // The scale moves in a straight line: grows at 2 a second, holds 0.75 s, shrinks at 6 a
    // second, then hides for good.
    const int grow = framesToReach(glm::length(full) / 2.0f);
    // Times follow the length of the scale vector, not one axis: a full scale of (1, 1, 1) has
    // length 1.73, so it grows in about 0.87 s and shrinks in about 0.29 s.
    const int hold = framesToReach(0.75f);
    const int shrink = framesToReach(glm::length(full) / 6.0f);
    frames(grow);
    EXPECT_TRUE(mark.bl_stay);
    EXPECT_TRUE(eng::approxEqual(mark.tr_image->localScale(), full));
    frames(hold + shrink + 2);
    EXPECT_FALSE(image.activeSelf());
    // Two more seconds with the machine still in place show that its presence does not start the
    // mark again.
    frames(120);
    EXPECT_FALSE(image.activeSelf()) << "shown once only";
}

// Driving straight at a hazard at the fastest its stage can be driven, the mark stands at its
// full size at least a second before the machine's front reaches the hazard's.
TEST_F(Hazards, AWarningMarkIsUpASecondBeforeTheMachineArrivesAtAnyStagesTopSpeed) {
    for (const CellKind kind :
         {CellKind::Enemy1, CellKind::Enemy2, CellKind::Enemy3, CellKind::Barrel})
        for (const int stage : {0, 2, 4}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + ", kind " +
                         std::to_string(static_cast<int>(kind)));
            eng::GameObject& hazard = place(kind, stage);
            const auto& mark = *hazard.getComponentInChildren<scr_ExclamationMark>();
            // Difficulty adds to the speed unit for unit, so its maximum is added as it is.
            const float speed = scr_Player::kStartSpeed + scr_Player::kSpeedUpStep * stage +
                                static_cast<float>(scr_Perm::kMaxDifficulty);
            const eng::WorldShape reach = hazard.getComponent<eng::BoxVolume>()->worldShape();
            // The machine comes from -z, so the face it meets first is the one with the lowest z.
            const float hazardFront = reach.centre.z - reach.halfExtents.z;
            eng::GameObject& machine = machineAt(hazard.transform().position() -
                                                 eng::Vec3(0, 0, 200 + 2));  // its front 200 off
            // -1 means the mark has not reached full size yet; only the first frame with bl_stay
            // set is recorded.
            float upAt = -1, seconds = 0;
            while (machine.transform().position().z + 2 < hazardFront) {
                frames(1);
                seconds += kFrame;
                if (upAt < 0 && mark.bl_stay) upAt = seconds;
                machine.transform().setPosition(machine.transform().position() +
                                                eng::Vec3(0, 0, speed * kFrame));
            }
            ASSERT_GE(upAt, 0) << "never up";
            // Time left between full size and arrival: up at 5.0 s and arriving at 6.5 s would
            // leave 1.5 s.
            EXPECT_GE(seconds - upAt, 1.0f);
            scene().destroy(machine);
            // Clears the spot for the next combination, which would otherwise start with this
            // hazard and its mark still standing there.
            scene().destroy(hazard.transform().parent()->gameObject());
        }
}

TEST_F(Hazards, OnALevelWithoutEnemyBudgetEveryEnemyIsOffAndEveryBarrelStays) {
    // Level index 3 builds three stages; from stage index 1 on the patterns carry hazards.
    startLevel(3);
    int barrels = 0, enemies = 0;
    for (eng::Transform* root : scene().roots()) {
        // Keeps only roots whose name begins with "Pattern": rfind from position 0 can match
        // nowhere but at the start.
        if (root->gameObject().name().rfind("Pattern", 0) != 0) continue;
        for (eng::Transform* child : root->children()) {
            const eng::GameObject& go = child->gameObject();
            if (go.compareTag("Enemy")) {
                ++enemies;
                // Enemies without budget are still in the scene, only switched off, so they can be
                // counted and checked here.
                EXPECT_FALSE(go.activeSelf()) << root->gameObject().name() << " " << go.name();
            }
            if (go.compareTag("BOOM")) {
                ++barrels;
                EXPECT_TRUE(go.activeSelf()) << root->gameObject().name();
            }
        }
    }
    // Guards against a pass with nothing checked. Either kind is enough, so a draw with barrels
    // alone satisfies it.
    EXPECT_GT(enemies + barrels, 0) << "the drawn patterns carry hazards";
}

}  // namespace
}  // namespace ruzar::test
