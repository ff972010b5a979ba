// A warmed-up physics step allocates nothing: not in our layer, not in Bullet.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include "counting_allocator.h"
#include "physics_scene.h"

namespace {

// Draws balls inside it towards its centre, as the pull zone does.
class Pull final : public eng::Behaviour<Pull> {
  public:
    void onTriggerStay(eng::Component& other) override {
        eng::RigidBody* body = static_cast<eng::Volume&>(other).attachedRigidBody();
        if (!body || !other.gameObject().compareTag("Ball")) return;
        eng::Vec3 d = transform().position() - body->position();
        d.y = 0;
        // Only the horizontal direction counts, so the ball gets a speed of 15 level with the
        // ground and loses any vertical speed. A ball straight above or below the centre has d =
        // 0, and normalising that would divide by zero, so it is stopped instead.
        body->setVelocity(glm::length(d) > 0 ? glm::normalize(d) * 15.0f : eng::Vec3(0));
        ++pulls;
    }
    long pulls = 0;
};

TEST(StepAllocation, WarmedUpStepsWithContactsAllocateNothing) {
    eng::GameObject* machine = nullptr;
    eng::GameObject* zone = nullptr;
    // Set before the scene exists and reset after the inner block has destroyed it, so what Bullet
    // takes for the scene is given back through the same pair of functions.
    btAlignedAllocSetCustom(countedBulletAlloc, countedBulletFree);
    {
        PhysicsScene t([&](eng::Scene& s) {
            addGround(s, 2000);
            for (int i = 0; i < 150; ++i)
                addBall(s,
                        {-7 + 2.0f * static_cast<float>(i % 8), kBallRadius, 15 + 2.0f * (i / 8)});
            machine = &addMachine(s, {0, 1, 0}, {20, 4, 2}, {0, 0, 30});
            auto& trigger = machine->addComponent<eng::BoxVolume>();
            trigger.setSize({22, 4, 4});
            trigger.setTrigger(true);
            zone = &addBox(s, {0, 0, 6}, {8, 2, 6}, true, 0, "zone");
            zone->addComponent<Pull>();
        });
        // The pull zone rides ahead of the machine, as the machine's drive places it.
        auto follow = [&] {
            zone->transform().setPosition(machine->transform().position() + eng::Vec3(0, -1, 6));
        };
        // These steps are the warm-up: storage may still grow here, uncounted.
        for (int i = 0; i < 300; ++i) {
            follow();
            t.step();
        }
        ASSERT_GT(zone->getComponent<Pull>()->pulls, 0);
        const long pullsBefore = zone->getComponent<Pull>()->pulls;
        eng::Engine& engine = t.engine;
        // Counting is switched off again before the expectations run, so only the 100 passes of
        // the loop are measured, not the test framework's own allocations.
        gCountedAllocations = 0;
        gCountingAllocations = true;
        for (int i = 0; i < 100; ++i) {
            follow();
            t.physics.simulate(engine, engine.time().fixedDeltaTime);
            t.physics.render(engine);
        }
        gCountingAllocations = false;
        EXPECT_EQ(gCountedAllocations, 0);
        // Without pulls during the counted steps a zero would prove little, as the contact
        // callbacks might not have run.
        EXPECT_GT(zone->getComponent<Pull>()->pulls, pullsBefore);
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
}

}  // namespace
