// The sphere-overlap query and the explosion force.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace {

// The query sphere has radius 3 around the origin, and most pieces are placed just inside or just
// outside it, so small changes to a position or size can turn a case over.
TEST(OverlapSphere, FindsEveryVolumeWhoseShapeOverlapsOnAnyLayer) {
    eng::GameObject* moved = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addBall(s, {0, 0, 2}, 11, "near ball");
        // Its nearest point is at 3.7 - 0.625 = 3.075, just beyond the sphere.
        addBall(s, {0, 0, 3.7f}, 9, "ball just out");
        // The nearest corner is at (2, 2), 2.83 from the centre. For the next box it is at (2.3,
        // 2.3), 3.25 away, although each coordinate alone is under 3.
        addBox(s, {2.5f, 2.5f, 0}, {1, 1, 1}, false, 0, "corner in");
        addBox(s, {2.8f, 2.8f, 0}, {1, 1, 1}, false, 0, "corner out");  // boxes meet, shapes not
        auto& turned = addBox(s, {3.6f, 0, 0}, {1, 1, 1}, false, 3, "turned box");
        turned.transform().setEulerAngles({0, 45, 0});                // its edge reaches x = 2.89
        addBox(s, {-3.6f, 0, 0}, {1, 1, 1}, false, 3, "square box");  // its face stays at 3.1
        // Triggers are found as well as solid volumes, and the layers differ widely to show that
        // none is filtered out.
        addBox(s, {0, -2, 0}, {2, 1, 2}, true, 30, "trigger");
        // Lies at the very centre, so its absence from the answer can come only from being
        // disabled.
        addBox(s, {0, 0, 0}, {1, 1, 1}, false, 0, "disabled")
            .getComponent<eng::Volume>()
            ->setEnabled(false);
        auto& big = s.create("scaled sphere");
        big.transform().setPosition({0, 0, -4.5f});
        big.transform().setLocalScale(eng::Vec3(4));
        big.addComponent<eng::SphereVolume>();  // radius 0.5 × 4 reaches z = -2.5
        moved = &addBox(s, {20, 0, 0}, {1, 1, 1}, false, 0, "moved box");
        for (eng::GameObject* go : {s.find("near ball"), s.find("ball just out")})
            go->getComponent<eng::RigidBody>()->setUseGravity(false);
    });
    t.step();
    // The query has to take up transforms changed since the last step, or it would still see this
    // box at x = 20.
    moved->transform().setPosition({0, 1, 0});  // content's move, no step since
    // The comparison includes order: the answer follows the order in which the objects were
    // created, wherever they are now.
    EXPECT_EQ(names(t.physics.overlapSphere({0, 0, 0}, 3)),
              (std::vector<std::string>{"near ball", "corner in", "turned box", "trigger",
                                        "scaled sphere", "moved box"}));
    EXPECT_TRUE(t.physics.overlapSphere({0, 50, 0}, 3).empty());
}

// Volumes without a body are placed in Bullet from a list of their own, which must keep up as
// volumes leave the world (the last record takes a freed place) and as a body's volume becomes
// one of them.
TEST(OverlapSphere, SeesVolumesContentMovedAfterOthersLeftTheWorld) {
    PhysicsScene t([&](eng::Scene& s) {
        for (const char* name : {"a", "b", "c", "d"})
            addBox(s, {100, 0, 0}, {1, 1, 1}, false, 0, name);
        // The rider starts with a body, so it joins the volumes without one only when that body is
        // disabled below.
        addBall(s, {100, 0, 0}, 11, "rider").getComponent<eng::RigidBody>()->setUseGravity(false);
    });
    eng::Scene& s = t.scene();
    const auto moveHere = [&](std::initializer_list<const char*> which) {
        for (const char* name : which) s.find(name)->transform().setPosition({0, 0, 0});
    };
    t.step();
    // If the records stand in creation order, removing a turns a, b, c, d into d, b, c. Moving d
    // afterwards fails to show up if its record is still looked for at the old place.
    s.find("a")->getComponent<eng::Volume>()->setEnabled(false);
    s.find("rider")->getComponent<eng::RigidBody>()->setEnabled(false);
    t.step();
    moveHere({"d", "rider"});
    EXPECT_EQ(names(t.physics.overlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"d", "rider"}));
    t.step();
    // d is still at the origin, so it must vanish from the answer by being disabled. Two removals
    // at once make records change place again before c is moved.
    s.find("d")->getComponent<eng::Volume>()->setEnabled(false);
    s.find("b")->getComponent<eng::Volume>()->setEnabled(false);
    moveHere({"c"});
    t.step();
    EXPECT_EQ(names(t.physics.overlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"c", "rider"}));
}

// One explosion at the origin and the velocity it should give a resting ball after one step. The
// body vector is the ball's position, and so also its offset from the centre.
struct Blast {
    const char* name;
    eng::Vec3 body;
    float radius, upwards;
    eng::ForceMode mode;
    eng::Vec3 velocityChange;
};

TEST(ExplosionForce, PushesAwayFromTheCentreFallingOffLinearlyToTheRadius) {
    // kStep has to equal the engine's fixed step, since the Force and Acceleration modes act over
    // its length.
    constexpr float kStrength = 100, kMass = 2, kStep = 0.02f;
    const float s5 = 0.5f * kStrength / kMass * kStep;  // half strength, as a force over a step
    // With s5 = 0.5 × 100 / 2 × 0.02 = 0.5, the aslant ball, 5 away, gets (0.3, 0, 0.4). At the
    // centre there is no direction to push in, so full strength goes straight up. The lifted case
    // aims as if from 2 below the centre, but its falloff uses the true distance 4, giving 1 - 4 /
    // 10 = 0.6.
    const Blast blasts[] = {
        {"ahead, half way", {0, 0, 5}, 10, 0, eng::ForceMode::Force, {0, 0, s5}},
        {"aslant, half way", {3, 0, 4}, 10, 0, eng::ForceMode::Force, {0.6f * s5, 0, 0.8f * s5}},
        {"at the radius", {0, 0, 10}, 10, 0, eng::ForceMode::Force, {0, 0, 0}},
        {"beyond it", {0, 0, 12}, 10, 0, eng::ForceMode::Force, {0, 0, 0}},
        {"at the centre", {0, 0, 0}, 10, 0, eng::ForceMode::Force, {0, 2 * s5, 0}},
        {"radius 0: full at any distance", {0, 0, 50}, 0, 0, eng::ForceMode::Force, {0, 0, 2 * s5}},
        {"lifted",
         {4, 0, 0},
         10,
         2,
         eng::ForceMode::Force,
         eng::Vec3(4, 2, 0) / std::sqrt(20.0f) * (0.6f * kStrength / kMass * kStep)},
        {"impulse", {0, 0, 5}, 10, 0, eng::ForceMode::Impulse, {0, 0, 0.5f * kStrength / kMass}},
        {"velocity change",
         {0, 0, 5},
         10,
         0,
         eng::ForceMode::VelocityChange,
         {0, 0, 0.5f * kStrength}},
        {"acceleration",
         {0, 0, 5},
         10,
         0,
         eng::ForceMode::Acceleration,
         {0, 0, 0.5f * kStrength * kStep}},
    };
    for (const Blast& b : blasts) {
        SCOPED_TRACE(b.name);
        eng::GameObject* ball = nullptr;
        PhysicsScene t([&](eng::Scene& s) {
            ball = &addBall(s, b.body);
            auto& body = *ball->getComponent<eng::RigidBody>();
            // One step of gravity would add about 0.2 to the downward speed, far over the
            // tolerance.
            body.setUseGravity(false);
            // Replaces the zero mass set by addBall, which would be simulated with the nominal
            // mass instead of the 2 used in the expected values.
            body.setMass(kMass);
        });
        auto& body = *ball->getComponent<eng::RigidBody>();
        body.addExplosionForce(kStrength, {0, 0, 0}, b.radius, b.upwards, b.mode);
        EXPECT_EQ(body.velocity(), eng::Vec3(0));  // the next step applies it
        t.step();
        const eng::Vec3 v = body.velocity();
        EXPECT_NEAR(v.x, b.velocityChange.x, 1e-4f);
        EXPECT_NEAR(v.y, b.velocityChange.y, 1e-4f);
        EXPECT_NEAR(v.z, b.velocityChange.z, 1e-4f);
    }
}

TEST(DebugDraw, OutlinesEveryLiveVolumeColouredByWhatItIs) {
    PhysicsScene t([&](eng::Scene& s) {
        addBox(s, {0, 0, 0}, {2, 4, 6}, true, 0, "trigger");
        addBall(s, {10, 0, 0}).getComponent<eng::RigidBody>()->setUseGravity(false);
    });
    std::vector<eng::DebugLine> lines;
    // No step has run since the scene was built; the volumes must be drawable already.
    t.physics.debugDraw(lines);
    ASSERT_EQ(lines.size(), 12u + 48u);  // a box's edges, a sphere's three circles
    // Relies on the box being drawn first, as it was created first.
    for (size_t i = 0; i < 12; ++i) {
        const eng::Vec3 d = glm::abs(lines[i].to - lines[i].from);
        // Each edge runs along one axis, at the full size of the box on that axis.
        EXPECT_TRUE(d == eng::Vec3(2, 0, 0) || d == eng::Vec3(0, 4, 0) || d == eng::Vec3(0, 0, 6));
        // The box is centred on the origin, so every corner has the absolute coordinates (1, 2,
        // 3), half its size.
        EXPECT_EQ(glm::abs(lines[i].from), eng::Vec3(1, 2, 3));
    }
    // The ball's outline must follow its scale: radius 0.5 × 1.25 = 0.625.
    for (size_t i = 12; i < lines.size(); ++i)
        EXPECT_NEAR(glm::length(lines[i].from - eng::Vec3(10, 0, 0)), kBallRadius, 1e-5f);
    // The first line belongs to the trigger and the last to a solid ball with a body, which must
    // differ in colour.
    EXPECT_NE(lines.front().color, lines.back().color);
}

}  // namespace
