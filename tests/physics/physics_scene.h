#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/platform/headless_platform.h"

// A running engine with a physics world, whose scene 0 is built by `build`. One frame of
// `step()` runs exactly one physics step.
struct PhysicsScene {
    eng::PhysicsWorld physics;  // first member: it outlives the scene
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};

    explicit PhysicsScene(eng::SceneBuilder build) {
        engine.addModule(physics);
        engine.registerScene(0, std::move(build));
        engine.loadScene(0);
        engine.frame(0);  // builds the scene; no physics step yet
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(engine.time().fixedDeltaTime);
    }
    eng::Scene& scene() { return *engine.scene(); }
    long frame() { return engine.time().frameCount; }
};

// Scene pieces as the game builds them: balls 1.25 across with the level builder's settings.
inline constexpr float kBallRadius = 0.625f;

inline eng::GameObject& addBall(eng::Scene& s, eng::Vec3 at, int layer = 11,
                                const char* name = "ball", eng::Transform* parent = nullptr) {
    eng::GameObject& ball = s.create(name, parent);
    ball.setTag("Ball");
    ball.setLayer(layer);
    ball.transform().setPosition(at);
    ball.transform().setLocalScale(eng::Vec3(1.25f));
    auto& body = ball.addComponent<eng::RigidBody>();
    body.setMass(0);
    body.setDrag(0);
    body.setAngularDrag(0);
    ball.addComponent<eng::SphereVolume>();
    return ball;
}

inline eng::GameObject& addBox(eng::Scene& s, eng::Vec3 at, eng::Vec3 size, bool trigger,
                               int layer = 0, const char* name = "box") {
    eng::GameObject& box = s.create(name);
    box.setLayer(layer);
    box.transform().setPosition(at);
    auto& volume = box.addComponent<eng::BoxVolume>();
    volume.setSize(size);
    volume.setTrigger(trigger);
    return box;
}

// The names of the volumes' objects, in order (of an overlap query's answer).
inline std::vector<std::string> names(const std::vector<eng::Volume*>& volumes) {
    std::vector<std::string> out;
    for (const eng::Volume* v : volumes) out.push_back(v->gameObject().name());
    return out;
}

// Flat ground whose top is at y = 0.
inline eng::GameObject& addGround(eng::Scene& s, float length = 400) {
    return addBox(s, {0, -1, length / 2 - 20}, {60, 2, length}, false, 0, "ground");
}

// Writes every trigger call as "frame kind other".
class ContactLog final : public eng::Behaviour<ContactLog> {
  public:
    struct Entry {
        long frame;
        std::string kind;
        std::string other;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries;

    void onTriggerEnter(eng::Component& v) override { note("enter", v); }
    void onTriggerStay(eng::Component& v) override { note("stay", v); }
    void onTriggerLeave(eng::Component& v) override { note("leave", v); }

    std::vector<std::string> kindsAt(long frame) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.frame == frame) out.push_back(e.kind);
        return out;
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }

  private:
    void note(const char* kind, eng::Component& other) {
        entries.push_back({scene().engine().time().frameCount, kind, other.gameObject().name()});
    }
};

// Sets its body's velocity at every physics step, as the machine's drive does.
class Drive final : public eng::Behaviour<Drive> {
  public:
    eng::Vec3 velocity{0, 0, 0};
    void onPhysicsStep() override {
        gameObject().getComponent<eng::RigidBody>()->setVelocity(velocity);
    }
};

// A kinematic machine: a solid box that pushes, and a trigger box around it.
inline eng::GameObject& addMachine(eng::Scene& s, eng::Vec3 at, eng::Vec3 size, eng::Vec3 velocity,
                                   int layer = 8) {
    eng::GameObject& machine = s.create("machine");
    machine.setTag("Player");
    machine.setLayer(layer);
    machine.transform().setPosition(at);
    machine.addComponent<eng::RigidBody>().setKinematic(true);
    machine.addComponent<eng::BoxVolume>().setSize(size);
    machine.addComponent<Drive>().velocity = velocity;
    return machine;
}
