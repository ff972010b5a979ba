// Knocks: the solid contacts of a frame's steps hard enough to be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_scene.h"

namespace {

TEST(Impacts, ABallDroppedOnTheGroundKnocksAtItsLandingSpeedThenRestsQuietly) {
    constexpr float kDrop = 10;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        addBall(s, {0, kDrop + kBallRadius, 0});
    });
    const float landing = std::sqrt(2 * 9.81f * kDrop);
    int knockingFrames = 0;
    float strongest = 0;
    for (int i = 0; i < 250; ++i) {
        t.step();
        const eng::Impacts impacts = t.physics.impacts(t.engine);
        if (impacts.count == 0) continue;
        EXPECT_LT(i, 150) << "a ball at rest knocks";
        ++knockingFrames;
        strongest = std::max(strongest, impacts.strongest);
    }
    EXPECT_GE(knockingFrames, 1);
    EXPECT_LE(knockingFrames, 2);  // the landing, perhaps split over two steps
    EXPECT_NEAR(strongest, landing, 0.15f * landing);
    t.engine.frame(0);  // a frame without steps has no knocks
    EXPECT_EQ(t.physics.impacts(t.engine).count, 0);
}

}  // namespace
