// Rigid bodies: pushing, sleeping, rolling, fast balls, nominal mass and interpolated drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace {

eng::RigidBody& bodyOf(eng::GameObject& go) {
    return *go.getComponent<eng::RigidBody>();
}

TEST(Bodies, BoxDrivenByVelocityPushesABallAlongWithoutSlowing) {
    eng::GameObject* ball = nullptr;
    eng::GameObject* pusher = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        ball = &addBall(s, {0.3f, kBallRadius, 5});
        pusher = &addMachine(s, {0, 1, 0}, {3, 2, 2}, {0, 0, 10});
    });
    t.step(75);
    const float pusherZ = pusher->transform().position().z;
    EXPECT_NEAR(pusherZ, 15.0f, 1e-3f);
    // The ball rides on the front face (z + 1), moving with the box.
    const float gap = ball->transform().position().z - (pusherZ + 1 + kBallRadius);
    EXPECT_GT(gap, -0.05f);
    EXPECT_LT(gap, 0.3f);
    EXPECT_NEAR(bodyOf(*ball).velocity().z, 10.0f, 1.0f);
    EXPECT_NEAR(ball->transform().position().y, kBallRadius, 0.05f);
}

// A crowd of balls against a machine, at the game's speeds up to the finish speed.
TEST(Bodies, MachinePushesACrowdAtFullSpeedAndNoBallPassesThroughIt) {
    constexpr float kDepth = 1.5f, kHeight = 6, kWidth = 24;
    for (const float speed : {50.0f, 70.0f, 100.0f, 140.0f}) {
        SCOPED_TRACE(speed);
        std::vector<eng::GameObject*> balls;
        eng::GameObject* machine = nullptr;
        PhysicsScene t([&](eng::Scene& s) {
            addGround(s, 500);
            for (int i = 0; i < 300; ++i)
                balls.push_back(&addBall(s, {-9.5f + 1.9f * static_cast<float>(i % 11), kBallRadius,
                                             20 + 2.2f * (i / 11)}));
            machine = &addMachine(s, {0, 0, 0}, {kWidth, kHeight, kDepth}, {0, 0, speed});
        });
        // A ball may be thrown over the machine, but never get from its front to its back
        // below its top.
        std::vector<bool> ahead(balls.size(), true);
        for (int i = 0; i < 100; ++i) {
            t.step();
            const float back = machine->transform().position().z - kDepth / 2;
            for (size_t b = 0; b < balls.size(); ++b) {
                const eng::Vec3 p = balls[b]->transform().position();
                const bool below = std::fabs(p.x) < kWidth / 2 && p.y < kHeight / 2;
                if (ahead[b] && below && p.z < back)
                    ADD_FAILURE() << "ball " << b << " at step " << i;
                ahead[b] = p.z > back;
            }
        }
        EXPECT_NEAR(machine->transform().position().z, speed * 2, 1e-2f);
    }
}

TEST(Bodies, BallAt140StopsAtThinWallsAndFloors) {
    struct Case {
        const char* name;
        eng::Vec3 start, velocity, wallCentre, wallSize;
        int axis;  // the ball must stay below the wall's centre on this axis... or above it
        bool fromBelow;
    };
    const Case cases[] = {
        {"wall ahead", {0, 1, 0}, {0, 0, 140}, {0, 1, 10}, {20, 4, 0.1f}, 2, true},
        {"floor below", {0, 10, 0}, {0, -140, 0}, {0, 0, 0}, {20, 0.1f, 20}, 1, false},
        {"slanted wall", {0, 1, 0}, {40, 0, 134}, {3, 1, 10}, {20, 4, 0.2f}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* ball = nullptr;
        PhysicsScene t([&](eng::Scene& s) {
            addBox(s, c.wallCentre, c.wallSize, false);
            ball = &addBall(s, c.start);
            bodyOf(*ball).setUseGravity(false);
            bodyOf(*ball).setVelocity(c.velocity);
        });
        for (int i = 0; i < 30; ++i) {
            t.step();
            const float along = ball->transform().position()[c.axis] - c.wallCentre[c.axis];
            ASSERT_EQ(along < 0, c.fromBelow) << "through the wall at step " << i;
        }
    }
}

// Steps are swept only when a ball moves further than its radius and the thinnest obstacle's
// half thickness: just past that limit, its centre would land past a wall's middle and be pushed
// out on the far side. The limit follows the obstacles as they change.
TEST(Bodies, BallFasterThanItsUnsweptLimitStopsAtTheThinnestWall) {
    constexpr float kThin = 0.6f;
    constexpr float kLimit = kBallRadius + kThin / 2;  // per step
    const float step = eng::Time{}.fixedDeltaTime;
    struct Case {
        const char* name;
        float travel;     // per step
        float wallDepth;  // as built; the wall becomes kThin deep after the first step
    };
    const Case cases[] = {
        {"just over the limit", 1.1f * kLimit, kThin},
        {"a thick wall made thin", 2.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ball lands just past the wall's middle in step 5, clear of it in step 4.
        const float middle = 5 * c.travel - 0.03f;
        eng::GameObject* ball = nullptr;
        eng::GameObject* wall = nullptr;
        PhysicsScene t([&](eng::Scene& s) {
            wall = &addBox(s, {0, 1, middle}, {20, 4, c.wallDepth}, false);
            ball = &addBall(s, {0, 1, 0});
            bodyOf(*ball).setUseGravity(false);
            bodyOf(*ball).setVelocity({0, 0, c.travel / step});
        });
        t.step();
        wall->transform().setLocalScale({1, 1, kThin / c.wallDepth});
        for (int i = 1; i < 10; ++i) {
            t.step();
            ASSERT_LT(ball->transform().position().z, middle) << "through the wall at step " << i;
        }
    }
}

TEST(Bodies, MassZeroStaysDynamicWithTheNominalMass) {
    eng::GameObject* ball = nullptr;
    PhysicsScene t([&](eng::Scene& s) { ball = &addBall(s, {0, 10, 0}); });
    eng::RigidBody& body = bodyOf(*ball);
    ASSERT_EQ(body.mass(), 0.0f);
    EXPECT_EQ(body.simulatedMass(), eng::RigidBody::kNominalMass);
    body.addForce({0, 0, 3}, eng::ForceMode::Impulse);
    t.step(10);
    EXPECT_LT(ball->transform().position().y, 10.0f);  // falls
    EXPECT_NEAR(body.velocity().z, 3.0f / eng::RigidBody::kNominalMass, 1e-4f);
}

TEST(Bodies, CopiesOfATemplateSimulateOnTheirOwnAndTheTemplateNot) {
    eng::GameObject* templ = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        templ = &s.createTemplate("pattern");
        addBall(s, {0, 5, 0}, 11, "ball", &templ->transform());
    });
    EXPECT_EQ(t.physics.bodyCount(), 0u);
    eng::GameObject& a = t.scene().instantiate(*templ);
    eng::GameObject& b = t.scene().instantiate(*templ);
    b.transform().setPosition({10, 0, 0});
    t.step(10);
    EXPECT_EQ(t.physics.bodyCount(), 2u);
    const eng::Vec3 pa = a.transform().child(0)->position();
    const eng::Vec3 pb = b.transform().child(0)->position();
    EXPECT_LT(pa.y, 5.0f);
    EXPECT_FLOAT_EQ(pb.y, pa.y);
    EXPECT_NEAR(pb.x, 10.0f, 1e-4f);
    EXPECT_EQ(templ->transform().child(0)->position(), eng::Vec3(0, 5, 0));
}

TEST(Bodies, RestingBallFallsAsleepAndWakesWhenTouched) {
    eng::GameObject* resting = nullptr;
    eng::GameObject* roller = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        resting = &addBall(s, {0, 1, 10}, 11, "resting");
        roller = &addBall(s, {0, kBallRadius, -40}, 11, "roller");
        bodyOf(*roller).setUseGravity(false);
    });
    t.step(150);
    ASSERT_TRUE(bodyOf(*resting).isSleeping());
    const float restZ = resting->transform().position().z;
    EXPECT_NEAR(resting->transform().position().y, kBallRadius, 0.01f);

    bodyOf(*roller).setPosition({0, kBallRadius, 7});
    bodyOf(*roller).setVelocity({0, 0, 8});
    t.step(20);
    EXPECT_FALSE(bodyOf(*resting).isSleeping());
    EXPECT_GT(resting->transform().position().z, restZ + 0.5f);

    // Setting a velocity wakes a sleeper too (the pull zone does that).
    t.step(400);
    ASSERT_TRUE(bodyOf(*resting).isSleeping());
    bodyOf(*resting).setVelocity({15, 0, 0});
    t.step();
    EXPECT_GT(resting->transform().position().x, 0.2f);
}

// Content moves a body through its own transform or a parent's, awake or asleep; the step then
// simulates it from there (else it would write its old pose back, or lie where it was).
TEST(Bodies, BodyMovedByContentOrItsParentIsSimulatedFromThere) {
    eng::GameObject *free = nullptr, *carrier = nullptr, *carried = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        free = &addBall(s, {0, 0, 0}, 11, "free");
        carrier = &s.create("carrier");
        carrier->transform().setPosition({-50, 0, 0});
        carried = &addBall(s, {-50, 0, 0}, 11, "carried", &carrier->transform());
        for (eng::GameObject* ball : {free, carried}) bodyOf(*ball).setUseGravity(false);
    });
    const auto here = [&](eng::Vec3 at) { return names(t.physics.overlapSphere(at, 0.1f)); };
    for (const int steps : {1, 150}) {  // awake, then asleep
        t.step(steps);
        const float x = static_cast<float>(steps) * 10;
        free->transform().setPosition({x, 0, 0});
        carrier->transform().setPosition({0, 0, x});
        t.step();
        EXPECT_EQ(free->transform().position(), eng::Vec3(x, 0, 0)) << steps;
        EXPECT_EQ(carried->transform().position(), eng::Vec3(0, 0, x)) << steps;
        EXPECT_EQ(here({x, 0, 0}), std::vector<std::string>{"free"}) << steps;
        EXPECT_EQ(here({0, 0, x}), std::vector<std::string>{"carried"}) << steps;
    }
}

TEST(Bodies, StaticWallMovedByContentWakesAndPushesASleepingBall) {
    eng::GameObject* ball = nullptr;
    eng::GameObject* wall = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        ball = &addBall(s, {0, kBallRadius, 0});
        wall = &addBox(s, {-3, 1, 0}, {1, 2, 4}, false, 0, "wall");
    });
    t.step(200);
    ASSERT_TRUE(bodyOf(*ball).isSleeping());
    for (int i = 0; i < 40; ++i) {  // slides 4 units along +x, as a sliding wall does
        wall->transform().setPosition(wall->transform().position() + eng::Vec3(0.1f, 0, 0));
        t.step();
    }
    EXPECT_GT(ball->transform().position().x, wall->transform().position().x + 0.5f);
}

TEST(Bodies, RollingBallSettlesOnTheFlatTrackAndSleeps) {
    eng::GameObject* ball = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        ball = &addBall(s, {0, kBallRadius, 0});
        bodyOf(*ball).setVelocity({0, 0, 10});
    });
    eng::RigidBody& body = bodyOf(*ball);
    t.step(125);
    // Rolling, not sliding: the spin matches the speed.
    EXPECT_NEAR(glm::length(body.angularVelocity()) * kBallRadius, glm::length(body.velocity()),
                0.3f);
    EXPECT_GT(glm::length(body.velocity()), 1.0f);
    t.step(125);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    t.step(150);
    EXPECT_TRUE(body.isSleeping());
    EXPECT_NEAR(ball->transform().position().y, kBallRadius, 0.01f);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 0.01f);
    EXPECT_LT(ball->transform().position().z, 25.0f);
}

TEST(Bodies, MovingBodiesAreDrawnBetweenTheirLastTwoPoses) {
    // Whatever their interpolation setting, dynamic or kinematic: drawing never judders,
    // simulation is untouched.
    eng::GameObject* flagged = nullptr;
    eng::GameObject* plain = nullptr;
    eng::GameObject* kinematic = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        flagged = &addBall(s, {0, 0, 0}, 11, "flagged");
        plain = &addBall(s, {5, 0, 0}, 11, "plain");
        kinematic = &addBall(s, {10, 0, 0}, 11, "kinematic");
        bodyOf(*kinematic).setKinematic(true);
        for (eng::GameObject* go : {flagged, plain, kinematic}) {
            bodyOf(*go).setUseGravity(false);
            bodyOf(*go).setVelocity({0, 0, 10});
        }
        bodyOf(*flagged).setInterpolation(eng::Interpolation::Interpolate);
    });
    const float half = t.engine.time().fixedDeltaTime / 2;
    t.step(2);
    t.engine.frame(half);  // no step: drawn half way from the last pose to the current one
    ASSERT_FLOAT_EQ(t.engine.time().interpolation, 0.5f);
    for (eng::GameObject* go : {flagged, plain, kinematic}) {
        const float z = go->transform().position().z;
        EXPECT_NEAR(go->transform().drawMatrix()[3].z, z - 0.1f, 1e-4f) << go->name();
    }

    // Content moved it since the last step: drawn where content put it.
    plain->transform().setPosition({5, 0, 40});
    t.engine.frame(0);
    EXPECT_EQ(plain->transform().drawMatrix(), plain->transform().localToWorld());
}

}  // namespace

namespace {

TEST(Bodies, ABodysTransformFlaggedToInterpolateIsUnflaggedAndSaid) {
    eng::GameObject* ball = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        ball = &addBall(s, {0, kBallRadius, 5});
    });
    t.physics.setDrawing(true);
    ball->transform().setInterpolateDrawing(true);
    testing::internal::CaptureStderr();
    t.step(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the body 'ball' has its transform flagged"), std::string::npos) << said;
    EXPECT_FALSE(ball->transform().interpolatesDrawing());
}

}  // namespace
