// A warmed-up physics step allocates nothing: not in our layer, not in Bullet.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

#include "physics_scene.h"

namespace {

bool gCounting = false;
long gAllocations = 0;

void* counted(std::size_t size) {
    if (gCounting) ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* countedAligned(std::size_t size, std::size_t alignment) {
    if (gCounting) ++gAllocations;
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void* bulletAlloc(size_t size) {
    return counted(size);
}
void bulletFree(void* p) {
    std::free(p);
}

}  // namespace

// Every form of new and delete goes through malloc and free here, so that counting them stays
// consistent with the sanitizers' own bookkeeping.
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return operator new(size, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

// Draws balls inside it towards its centre, as the pull zone does.
class Pull final : public eng::Behaviour<Pull> {
  public:
    void onTriggerStay(eng::Volume& other) override {
        eng::RigidBody* body = other.attachedRigidBody();
        if (!body || !other.gameObject().compareTag("Ball")) return;
        eng::Vec3 d = transform().position() - body->position();
        d.y = 0;
        body->setVelocity(glm::length(d) > 0 ? glm::normalize(d) * 15.0f : eng::Vec3(0));
        ++pulls;
    }
    long pulls = 0;
};

TEST(StepAllocation, WarmedUpStepsWithContactsAllocateNothing) {
    eng::GameObject* machine = nullptr;
    eng::GameObject* zone = nullptr;
    btAlignedAllocSetCustom(bulletAlloc, bulletFree);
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
        for (int i = 0; i < 300; ++i) {
            follow();
            t.step();
        }
        ASSERT_GT(zone->getComponent<Pull>()->pulls, 0);
        const long pullsBefore = zone->getComponent<Pull>()->pulls;
        eng::Engine& engine = t.engine;
        gAllocations = 0;
        gCounting = true;
        for (int i = 0; i < 100; ++i) {
            follow();
            t.physics.simulate(engine, engine.time().fixedDeltaTime);
            t.physics.render(engine);
        }
        gCounting = false;
        EXPECT_EQ(gAllocations, 0);
        EXPECT_GT(zone->getComponent<Pull>()->pulls, pullsBefore);
    }
    btAlignedAllocSetCustom(nullptr, nullptr);
}

}  // namespace
