// The game's layer matrix, as trigger and solid contacts see it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ground/physics_layers.h"
#include "physics_scene.h"

namespace {

using namespace ruzar;

// Which of a loose, a touched and a counted ball, all inside it, a trigger on `layer` meets.
std::vector<std::string> ballsMetBy(int layer) {
    eng::GameObject* zone = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        // The zone spans 4 units each way, so balls at x = -2, 0 and 2 with radius 0.625 lie
        // wholly inside it. They stand 2 apart, more than their 1.25 diameter, so they never touch
        // one another.
        zone = &addBox(s, {0, 0, 0}, {8, 8, 8}, true, layer, "zone");
        zone->addComponent<ContactLog>();
        const struct {
            const char* name;
            int layer;
            float x;
        } balls[] = {{"loose", kLayerLoose, -2},
                     {"touched", kLayerDefault, 0},
                     {"counted", kLayerCounted, 2}};
        for (const auto& b : balls)
            addBall(s, {b.x, 0, 0}, b.layer, b.name)
                .getComponent<eng::RigidBody>()
                ->setUseGravity(false);
    });
    // Building the scene runs no physics step, so the table is in place before the first contacts
    // are looked for.
    applyPhysicsLayers(t.physics.layers());
    // One step is enough, and more would spoil the answer: the log also takes stay calls, which
    // would repeat the names.
    t.step();
    std::vector<std::string> met;
    for (const auto& e : zone->getComponent<ContactLog>()->entries) met.push_back(e.other);
    // Sorted so that the order of the trigger calls does not matter; the expected lists below must
    // be alphabetical for the same reason.
    std::sort(met.begin(), met.end());
    return met;
}

TEST(GameLayers, EachTriggerMeetsTheBallLayersItNeeds) {
    using Names = std::vector<std::string>;
    const struct {
        const char* trigger;
        int layer;
        Names meets;
    } cases[] = {
        {"pull zone", kLayerPull, {"loose", "touched"}},
        {"cup", kLayerCup, {"counted", "loose", "touched"}},
        {"machine", kLayerMachine, {"loose", "touched"}},
        {"hazard", kLayerHazard, {"loose", "touched"}},
        {"stop line", kLayerStop, {}},
    };
    // The empty list for stop lines would also match a trigger that reports nothing at all; the
    // next test rules that out.
    for (const auto& c : cases) EXPECT_EQ(ballsMetBy(c.layer), c.meets) << c.trigger;
}

TEST(GameLayers, StopLinesMeetTheMachine) {
    eng::GameObject* stop = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        stop = &addBox(s, {0, 0, 5}, {30, 2, 0.2f}, true, kLayerStop, "stop");
        stop->addComponent<ContactLog>();
        addMachine(s, {0, 0, 0}, {3, 2, 3}, {0, 0, 20}, kLayerMachine);
    });
    applyPhysicsLayers(t.physics.layers());
    // The machine's front starts at z = 1.5 and moves 0.4 a step, so it reaches the line's near
    // face at 4.9 in the ninth step. After 15 steps its back is at 4.5, still short of the line.
    t.step(15);
    ASSERT_FALSE(stop->getComponent<ContactLog>()->entries.empty());
    EXPECT_EQ(stop->getComponent<ContactLog>()->entries.front().other, "machine");
}

// Solid contacts follow the same table: a counted ball drops through the machine's body,
// a loose one lands on it.
TEST(GameLayers, SolidContactsFollowTheMatrix) {
    eng::GameObject* loose = nullptr;
    eng::GameObject* counted = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addMachine(s, {0, 0, 0}, {10, 2, 10}, {0, 0, 0}, kLayerMachine);
        loose = &addBall(s, {-2, 3, 0}, kLayerLoose, "loose");
        counted = &addBall(s, {2, 3, 0}, kLayerCounted, "counted");
    });
    applyPhysicsLayers(t.physics.layers());
    t.step(60);
    // The body's top is at y = 1, so a ball resting on it has its centre one radius higher, at
    // 1.625.
    EXPECT_NEAR(loose->transform().position().y, 1 + kBallRadius, 0.05f);
    // Falling freely for 1.2 seconds takes it about 7 units down, to near y = -4. Below -1.625 it
    // has left the body's underside at -1, so the bound of -2 cannot be met by a ball stuck
    // inside.
    EXPECT_LT(counted->transform().position().y, -2.0f);
}

}  // namespace
