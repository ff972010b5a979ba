// Cost of one physics step while the machine pushes a field of balls down the track: through our
// physics layer (engine frame, components, transforms, contacts) and on Bullet's API directly,
// on the same scene with the same Bullet settings. Prints mean and p99 step times and the ratio.
//
//   bench_physics [steps]   (default 200 pushing steps per run, after 150 settling steps)
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/platform/headless_platform.h"

namespace {

// --- the scene, shared by both sides ---

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 150;
constexpr int kRepeats = 3;
constexpr float kMachineSpeed = 50;  // the machine's base top speed
constexpr float kBallRadius = 0.625f;
constexpr float kFriction = 0.6f;
constexpr float kRolling = eng::SphereVolume::kDefaultRollingFriction;
const eng::Vec3 kMachineSize{24, 4, 2};
const eng::Vec3 kMachineStart{0, 1, 0};

struct Block {
    eng::Vec3 centre, size;
};
// The track's ground (top at y = 0) and its side walls.
const Block kBlocks[] = {
    {{0, -1, 200}, {40, 2, 500}},
    {{-16, 2, 200}, {2, 4, 500}},
    {{16, 2, 200}, {2, 4, 500}},
};

// Rows of 11 balls, spaced as the ball patterns space them.
eng::Vec3 ballPosition(int i) {
    return {-9.5f + 1.9f * static_cast<float>(i % 11), kBallRadius, 20 + 2.2f * (i / 11)};
}

using Clock = std::chrono::steady_clock;

struct Timing {
    double mean = 0, p99 = 0;  // milliseconds
};

Timing summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    Timing t;
    for (double s : samples) t.mean += s;
    t.mean /= static_cast<double>(samples.size());
    const auto index =
        static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    t.p99 = samples[index];
    return t;
}

template <class Fn>
double millisecondsOf(Fn&& fn) {
    const auto start = Clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- through our layer ---

class Drive final : public eng::Behaviour<Drive> {
  public:
    eng::Vec3 velocity{0, 0, 0};
    void onPhysicsStep() override {
        gameObject().getComponent<eng::RigidBody>()->setVelocity(velocity);
    }
};

// The game's pull zone: draws the balls inside it towards its centre.
class Pull final : public eng::Behaviour<Pull> {
  public:
    void onTriggerEnter(eng::Volume& other) override { pull(other); }
    void onTriggerStay(eng::Volume& other) override { pull(other); }

  private:
    void pull(eng::Volume& other) {
        eng::RigidBody* body = other.attachedRigidBody();
        if (!body || !other.gameObject().compareTag("Ball")) return;
        eng::Vec3 d = transform().position() - body->position();
        d.y = 0;
        body->setVelocity(glm::length(d) > 0 ? glm::normalize(d) * 15.0f : eng::Vec3(0));
    }
};

// Places the pull zone 4.5 ahead of the machine every step, as the machine's drive does.
class PlaceZone final : public eng::Behaviour<PlaceZone> {
  public:
    eng::Transform* zone = nullptr;
    void onPhysicsStep() override {
        const eng::Vec3 p = transform().position();
        zone->setPosition({p.x, 0, p.z + 4.5f});
    }
};

std::vector<double> runLayer(int balls, int steps, bool gameTriggers) {
    eng::PhysicsWorld physics;
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    engine.addModule(physics);
    Drive* drive = nullptr;
    engine.registerScene(0, [&](eng::Scene& s) {
        for (const Block& b : kBlocks) {
            eng::GameObject& block = s.create("block");
            block.transform().setPosition(b.centre);
            block.addComponent<eng::BoxVolume>().setSize(b.size);
        }
        for (int i = 0; i < balls; ++i) {
            eng::GameObject& ball = s.create("ball");
            ball.setTag("Ball");
            ball.setLayer(11);
            ball.transform().setPosition(ballPosition(i));
            ball.transform().setLocalScale(eng::Vec3(1.25f));
            auto& body = ball.addComponent<eng::RigidBody>();
            body.setMass(0);
            body.setDrag(0);
            body.setAngularDrag(0);
            ball.addComponent<eng::SphereVolume>();
        }
        eng::GameObject& machine = s.create("machine");
        machine.setTag("Player");
        machine.transform().setPosition(kMachineStart);
        machine.addComponent<eng::RigidBody>().setKinematic(true);
        machine.addComponent<eng::BoxVolume>().setSize(kMachineSize);
        drive = &machine.addComponent<Drive>();
        if (!gameTriggers) return;
        auto& touch = machine.addComponent<eng::BoxVolume>();
        touch.setSize(kMachineSize + eng::Vec3(0.5f));
        touch.setTrigger(true);
        eng::GameObject& zone = s.create("pull zone");
        auto& zoneVolume = zone.addComponent<eng::BoxVolume>();
        zoneVolume.setSize({12, 2, 6});
        zoneVolume.setTrigger(true);
        zone.addComponent<Pull>();
        machine.addComponent<PlaceZone>().zone = &zone.transform();
    });
    engine.loadScene(0);
    engine.frame(0);
    for (int i = 0; i < kSettleSteps; ++i) engine.frame(kStep);
    drive->velocity = {0, 0, kMachineSpeed};
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) samples.push_back(millisecondsOf([&] { engine.frame(kStep); }));
    return samples;
}

// --- on Bullet directly ---

// The same sweep rule as our layer: balls sweep against static and kinematic objects only.
class StaticSweepDispatcher final : public btCollisionDispatcher {
  public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (sweeping && !b->isStaticOrKinematicObject()) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }
    bool sweeping = false;
};

class StaticSweepWorld final : public btDiscreteDynamicsWorld {
  public:
    StaticSweepWorld(StaticSweepDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                     btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), dispatcher_(d) {}

  protected:
    void createPredictiveContacts(btScalar step) override {
        dispatcher_->sweeping = true;
        btDiscreteDynamicsWorld::createPredictiveContacts(step);
        dispatcher_->sweeping = false;
    }
    void integrateTransforms(btScalar step) override {
        dispatcher_->sweeping = true;
        btDiscreteDynamicsWorld::integrateTransforms(step);
        dispatcher_->sweeping = false;
    }

  private:
    StaticSweepDispatcher* dispatcher_;
};

btVector3 bt(eng::Vec3 v) {
    return {v.x, v.y, v.z};
}

std::vector<double> runRaw(int balls, int steps) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 8192;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
    btDefaultCollisionConfiguration config(info);
    StaticSweepDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    StaticSweepWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](btCollisionShape* shape, float mass, eng::Vec3 at) -> btRigidBody& {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo ci(mass, nullptr, shape, inertia);
        ci.m_startWorldTransform.setOrigin(bt(at));
        bodies.push_back(std::make_unique<btRigidBody>(ci));
        return *bodies.back();
    };
    for (const Block& b : kBlocks) {
        shapes.push_back(std::make_unique<btBoxShape>(bt(b.size * 0.5f)));
        btRigidBody& block = add(shapes.back().get(), 0, b.centre);
        block.setFriction(kFriction);
        world.addRigidBody(&block);
    }
    for (int i = 0; i < balls; ++i) {
        shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
        btRigidBody& ball = add(shapes.back().get(), 1, ballPosition(i));
        ball.setFriction(kFriction);
        ball.setRollingFriction(kRolling);
        ball.setSpinningFriction(kRolling);
        ball.setDamping(0, 0);
        ball.setCcdMotionThreshold(kBallRadius);
        ball.setCcdSweptSphereRadius(0.9f * kBallRadius);
        world.addRigidBody(&ball);
    }
    shapes.push_back(std::make_unique<btBoxShape>(bt(kMachineSize * 0.5f)));
    btRigidBody& machine = add(shapes.back().get(), 0, kMachineStart);
    machine.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    machine.setFriction(kFriction);
    machine.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&machine);

    auto step = [&](float speed) {
        const int substeps = eng::PhysicsWorld::substepsFor(speed * kStep);
        const float substep = kStep / static_cast<float>(substeps);
        for (int s = 0; s < substeps; ++s) {
            btTransform pose = machine.getWorldTransform();
            pose.setOrigin(pose.getOrigin() + btVector3(0, 0, speed * substep));
            machine.setWorldTransform(pose);
            world.stepSimulation(substep, 0);
        }
    };
    for (int i = 0; i < kSettleSteps; ++i) step(0);
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) samples.push_back(millisecondsOf([&] { step(kMachineSpeed); }));
    for (auto& body : bodies) world.removeRigidBody(body.get());
    return samples;
}

template <class Run>
Timing measure(Run&& run) {
    std::vector<double> all;
    for (int r = 0; r < kRepeats; ++r) {
        const std::vector<double> samples = run();
        all.insert(all.end(), samples.begin(), samples.end());
    }
    return summarise(std::move(all));
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    if (steps <= 0) {
        std::fprintf(stderr, "usage: bench_physics [pushing steps per run, > 0]\n");
        return 2;
    }
    std::printf(
        "One physics step (%.0f ms) while the machine pushes at %.0f/s: %d steps after %d "
        "settling steps, %d runs each.\n\n",
        kStep * 1000, kMachineSpeed, steps, kSettleSteps, kRepeats);
    std::printf(
        "Our layer: a whole engine frame of one step. Raw: the same Bullet world driven directly.\n"
        "Last column: our layer with the machine's trigger and the pull zone added.\n\n");
    std::printf("%6s  %22s  %22s  %13s  %22s\n", "balls", "our layer mean / p99",
                "raw Bullet mean / p99", "ratio mean", "+ game triggers");
    for (const int balls : {300, 1000}) {
        const Timing raw = measure([&] { return runRaw(balls, steps); });
        const Timing layer = measure([&] { return runLayer(balls, steps, false); });
        const Timing triggers = measure([&] { return runLayer(balls, steps, true); });
        std::printf(
            "%6d  %10.3f / %7.3f ms  %10.3f / %7.3f ms  %7.3f (p99 %5.3f)  %10.3f / %7.3f ms\n",
            balls, layer.mean, layer.p99, raw.mean, raw.p99, layer.mean / raw.mean,
            layer.p99 / raw.p99, triggers.mean, triggers.p99);
    }
    return 0;
}
