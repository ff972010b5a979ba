// Cost of one physics step while the machine pushes a field of balls down the track: through our
// physics layer (engine frame, components, transforms, contacts) and on Bullet's API directly.
// Both sides run the same Bullet world (contact algorithms, solver iterations, sleeping, sweep
// rule; each prints its own), the same scene and, with triggers, the same trigger work: the
// machine's touch box and the pull zone, whose balls are drawn towards its centre. Prints mean
// and p99 step times and the ratios.
//
//   bench_physics [steps] [balls] [runs]   (default 200 pushing steps per run, after 150
//   settling steps; every case; 5 runs). One case and one run suit a profiler: callgrind's
//   --toggle-collect='*millisecondsOf*runLayer*' (or runRaw) counts the timed steps alone.
#include <algorithm>
#include <array>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/platform/headless_platform.h"

namespace {

// --- the scene, shared by both sides ---

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 150;
constexpr float kMachineSpeed = 50;  // the machine's base top speed
constexpr float kBallRadius = 0.625f;
constexpr float kFriction = 0.6f;
constexpr float kRolling = eng::SphereVolume::kDefaultRollingFriction;
const eng::Vec3 kMachineSize{24, 4, 2};
const eng::Vec3 kMachineStart{0, 1, 0};

const eng::Vec3 kZoneSize{12, 2, 6};
constexpr float kZoneAhead = 4.5f;  // the pull zone's centre ahead of the machine's
constexpr float kPullSpeed = 15;
constexpr float kTouchMargin = 0.5f;  // the machine's touch box is this much larger

// A field of balls on a track long enough to hold it, with room to push.
struct Case {
    int balls;
    float trackLength;
};
constexpr Case kCases[] = {{300, 500}, {1000, 500}, {3000, 1000}};
constexpr float kTrackStart = -50;

struct Block {
    eng::Vec3 centre, size;
};
// The track's ground (top at y = 0) and its side walls.
std::vector<Block> trackBlocks(float length) {
    const float middle = kTrackStart + length / 2;
    return {{{0, -1, middle}, {40, 2, length}},
            {{-16, 2, middle}, {2, 4, length}},
            {{16, 2, middle}, {2, 4, length}}};
}

// The smallest half size of the blocks and the machine: what the balls' sweeps guard against.
float thinnestObstacle(float trackLength) {
    float thinnest = std::min({kMachineSize.x, kMachineSize.y, kMachineSize.z}) / 2;
    for (const Block& b : trackBlocks(trackLength))
        thinnest = std::min({thinnest, b.size.x / 2, b.size.y / 2, b.size.z / 2});
    return thinnest;
}

// Rows of 11 balls, spaced as the ball patterns space them.
eng::Vec3 ballPosition(int i) {
    return {-9.5f + 1.9f * static_cast<float>(i % 11), kBallRadius, 20 + 2.2f * (i / 11)};
}

using Clock = std::chrono::steady_clock;

struct Timing {
    double mean = 0, median = 0, p99 = 0;  // milliseconds
};

Timing summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    Timing t;
    for (double s : samples) t.mean += s;
    t.mean /= static_cast<double>(samples.size());
    const auto index =
        static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    t.p99 = samples[index];
    t.median = samples[samples.size() / 2];
    return t;
}

// Not inlined, so that a profiler can count the timed steps alone (see the usage above).
template <class Fn>
[[gnu::noinline]] double millisecondsOf(Fn&& fn) {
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

// The game's pull zone: the velocity that draws a ball at `ball` towards the zone's centre.
eng::Vec3 pullVelocity(eng::Vec3 zone, eng::Vec3 ball) {
    eng::Vec3 d = zone - ball;
    d.y = 0;
    return glm::length(d) > 0 ? glm::normalize(d) * kPullSpeed : eng::Vec3(0);
}

class Pull final : public eng::Behaviour<Pull> {
  public:
    void onTriggerEnter(eng::Component& other) override { pull(other); }
    void onTriggerStay(eng::Component& other) override { pull(other); }

  private:
    void pull(eng::Component& other) {
        eng::RigidBody* body = static_cast<eng::Volume&>(other).attachedRigidBody();
        if (!body || !other.gameObject().compareTag("Ball")) return;
        body->setVelocity(pullVelocity(transform().position(), body->position()));
    }
};

// Places the pull zone 4.5 ahead of the machine every step, as the machine's drive does.
class PlaceZone final : public eng::Behaviour<PlaceZone> {
  public:
    eng::Transform* zone = nullptr;
    void onPhysicsStep() override {
        const eng::Vec3 p = transform().position();
        zone->setPosition({p.x, 0, p.z + kZoneAhead});
    }
};

std::string gLayerSettings;

std::vector<double> runLayer(const Case& c, int steps, bool gameTriggers) {
    eng::PhysicsWorld physics;
    physics.setDrawing(false);  // a step's cost: the raw side draws nothing either
    gLayerSettings = physics.bulletSettings();
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    engine.addModule(physics);
    Drive* drive = nullptr;
    engine.registerScene(0, [&](eng::Scene& s) {
        for (const Block& b : trackBlocks(c.trackLength)) {
            eng::GameObject& block = s.create("block");
            block.transform().setPosition(b.centre);
            block.addComponent<eng::BoxVolume>().setSize(b.size);
        }
        for (int i = 0; i < c.balls; ++i) {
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
        touch.setSize(kMachineSize + eng::Vec3(kTouchMargin));
        touch.setTrigger(true);
        eng::GameObject& zone = s.create("pull zone");
        auto& zoneVolume = zone.addComponent<eng::BoxVolume>();
        zoneVolume.setSize(kZoneSize);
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

btVector3 bt(eng::Vec3 v) {
    return {v.x, v.y, v.z};
}
eng::Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

std::string gRawSettings;

// Trigger contacts as a program on Bullet would find them: the broadphase boxes that meet a
// trigger's box, then the exact sphere–box test, with the pairs kept from step to step so that
// entering, staying and leaving are told apart.
class RawTriggers {
  public:
    explicit RawTriggers(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}

    // The balls overlapping the axis-aligned box; `touching` becomes this step's list, sorted.
    void find(eng::Vec3 centre, eng::Vec3 size, std::vector<btRigidBody*>& touching) {
        const btVector3 half = bt(size * 0.5f);
        const btDbvtVolume box = btDbvtVolume::FromMM(bt(centre) - half, bt(centre) + half);
        Collector collector(touching);
        touching.clear();
        for (const btDbvt& tree : broadphase_.m_sets)
            tree.collideTVNoStackAlloc(tree.m_root, box, stack_, collector);
        touching.erase(
            std::remove_if(touching.begin(), touching.end(),
                           [&](btRigidBody* ball) { return !overlaps(centre, half, *ball); }),
            touching.end());
        std::sort(touching.begin(), touching.end());
    }

    // Each ball of either list once, in order: `fn(ball, inside)`, false for a ball that left
    // since the last step.
    template <class Fn>
    static void compare(const std::vector<btRigidBody*>& before,
                        const std::vector<btRigidBody*>& now, Fn&& fn) {
        size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            if (j == now.size() || (i < before.size() && before[i] < now[j])) {
                fn(*before[i++], false);
            } else {
                if (i < before.size() && before[i] == now[j]) ++i;
                fn(*now[j++], true);
            }
        }
    }

  private:
    struct Collector final : btDbvt::ICollide {
        explicit Collector(std::vector<btRigidBody*>& out) : out(out) {}
        void Process(const btDbvtNode* leaf) override {
            auto* object = static_cast<btCollisionObject*>(
                static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
            if (object->getUserIndex() == kBallIndex) out.push_back(btRigidBody::upcast(object));
        }
        std::vector<btRigidBody*>& out;
    };

    static bool overlaps(eng::Vec3 centre, btVector3 half, const btRigidBody& ball) {
        const btVector3 d = ball.getWorldTransform().getOrigin() - bt(centre);
        const btVector3 outside(std::max(std::abs(d.x()) - half.x(), btScalar(0)),
                                std::max(std::abs(d.y()) - half.y(), btScalar(0)),
                                std::max(std::abs(d.z()) - half.z(), btScalar(0)));
        return outside.length2() <= kBallRadius * kBallRadius;
    }

    btDbvtBroadphase& broadphase_;
    btNodeStack stack_;

  public:
    static constexpr int kBallIndex = 1;
};

std::vector<double> runRaw(const Case& c, int steps, bool gameTriggers) {
    eng::BulletWorld bullet;
    btDiscreteDynamicsWorld& world = bullet.world();
    gRawSettings = bullet.settings();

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
    for (const Block& b : trackBlocks(c.trackLength)) {
        shapes.push_back(std::make_unique<btBoxShape>(bt(b.size * 0.5f)));
        btRigidBody& block = add(shapes.back().get(), 0, b.centre);
        block.setFriction(kFriction);
        world.addRigidBody(&block);
    }
    for (int i = 0; i < c.balls; ++i) {
        shapes.push_back(std::make_unique<btSphereShape>(kBallRadius));
        btRigidBody& ball = add(shapes.back().get(), 1, ballPosition(i));
        ball.setFriction(kFriction);
        ball.setRollingFriction(kRolling);
        ball.setSpinningFriction(kRolling);
        ball.setDamping(0, 0);
        ball.setUserIndex(RawTriggers::kBallIndex);
        eng::BulletWorld::setSweep(ball, kBallRadius, thinnestObstacle(c.trackLength));
        world.addRigidBody(&ball);
    }
    shapes.push_back(std::make_unique<btBoxShape>(bt(kMachineSize * 0.5f)));
    btRigidBody& machine = add(shapes.back().get(), 0, kMachineStart);
    machine.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    machine.setFriction(kFriction);
    machine.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&machine);

    RawTriggers triggers(bullet.broadphase());
    std::vector<btRigidBody*> touchBefore, touchNow, zoneBefore, zoneNow;
    auto findContacts = [&] {
        const eng::Vec3 at = vec(machine.getWorldTransform().getOrigin());
        triggers.find(at, kMachineSize + eng::Vec3(kTouchMargin), touchNow);
        RawTriggers::compare(touchBefore, touchNow, [](btRigidBody&, bool) {});
        std::swap(touchBefore, touchNow);
        const eng::Vec3 zone{at.x, 0, at.z + kZoneAhead};
        triggers.find(zone, kZoneSize, zoneNow);
        RawTriggers::compare(zoneBefore, zoneNow, [&](btRigidBody& ball, bool inside) {
            if (!inside) return;
            const eng::Vec3 p = vec(ball.getWorldTransform().getOrigin());
            ball.setLinearVelocity(bt(pullVelocity(zone, p)));
            ball.activate(true);
        });
        std::swap(zoneBefore, zoneNow);
    };

    auto step = [&](float speed) {
        const int substeps = eng::PhysicsWorld::substepsFor(speed * kStep);
        const float substep = kStep / static_cast<float>(substeps);
        for (int s = 0; s < substeps; ++s) {
            btTransform pose = machine.getWorldTransform();
            pose.setOrigin(pose.getOrigin() + btVector3(0, 0, speed * substep));
            machine.setWorldTransform(pose);
            world.stepSimulation(substep, 0);
        }
        if (gameTriggers) {
            world.updateAabbs();  // the broadphase boxes at the step's final poses
            findContacts();
        }
    };
    for (int i = 0; i < kSettleSteps; ++i) step(0);
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) samples.push_back(millisecondsOf([&] { step(kMachineSpeed); }));
    for (auto& body : bodies) world.removeRigidBody(body.get());
    return samples;
}

enum Side { kLayer, kRaw, kLayerTriggers, kRawTriggers, kSides };

// The median over steps of one side's time over the other's at the same step of the same run. A
// pushed field's steps grow costlier as the heap grows, so the median of all of a side's steps
// falls on a steep stretch, where the two sides' slightly different heaps move it most.
double stepRatio(const std::vector<double>& ours, const std::vector<double>& theirs) {
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / theirs[i]);
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

struct Measured {
    std::array<Timing, kSides> timings;
    double stepRatio, stepRatioTriggers;
};

// The four sides take turns, run after run, so that a busy spell of the machine falls on all.
Measured measure(const Case& c, int steps, int runs) {
    std::array<std::vector<double>, kSides> all;
    for (int r = 0; r < runs; ++r)
        for (int side = 0; side < kSides; ++side) {
            const bool triggers = side == kLayerTriggers || side == kRawTriggers;
            const std::vector<double> samples = side == kLayer || side == kLayerTriggers
                                                    ? runLayer(c, steps, triggers)
                                                    : runRaw(c, steps, triggers);
            all[side].insert(all[side].end(), samples.begin(), samples.end());
        }
    Measured m{
        {}, stepRatio(all[kLayer], all[kRaw]), stepRatio(all[kLayerTriggers], all[kRawTriggers])};
    for (int side = 0; side < kSides; ++side) m.timings[side] = summarise(std::move(all[side]));
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 200;
    const int balls = argc > 2 ? std::atoi(argv[2]) : 0;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    const bool known = balls == 0 || std::any_of(std::begin(kCases), std::end(kCases),
                                                 [&](const Case& c) { return c.balls == balls; });
    if (steps <= 0 || runs <= 0 || !known || argc > 4) {
        std::fprintf(stderr,
                     "usage: bench_physics [pushing steps per run, > 0] [balls: 300, 1000 or "
                     "3000] [runs, > 0]\n");
        return 2;
    }
    std::printf(
        "One physics step (%.0f ms) while the machine pushes at %.0f/s: %d steps after %d "
        "settling steps, %d runs each.\n\n",
        kStep * 1000, kMachineSpeed, steps, kSettleSteps, runs);
    // Each side's own world says how it is tuned (Bullet keeps the sleep delay in a global,
    // which each world sets when it is made).
    runRaw({1, 100}, 1, false);
    runLayer({1, 100}, 1, false);
    std::printf("Raw Bullet: %s.\nOur layer:  %s.\n\n", gRawSettings.c_str(),
                gLayerSettings.c_str());
    std::printf(
        "Our layer: a whole engine frame of one step. Raw: the same Bullet world driven directly.\n"
        "With triggers: the machine's touch box and the pull zone on both sides.\n"
        "Ratios: of the means, (in brackets) of the medians, which a busy machine's stalls "
        "move less,\nand [in square brackets] the median of the step-by-step ratios (the same "
        "step of the same run).\n\n");
    std::printf("%6s %6s  %21s  %21s  %22s  %21s  %21s  %22s\n", "balls", "track",
                "layer mean / p99", "raw mean / p99", "ratio", "layer+trig mean / p99",
                "raw+trig mean / p99", "ratio");
    for (const Case& c : kCases) {
        if (balls && c.balls != balls) continue;
        const Measured m = measure(c, steps, runs);
        const auto& t = m.timings;
        const Timing &layer = t[kLayer], &raw = t[kRaw];
        const Timing &layerTriggers = t[kLayerTriggers], &rawTriggers = t[kRawTriggers];
        std::printf(
            "%6d %6.0f  %8.3f / %7.3f ms  %8.3f / %7.3f ms  %6.3f (%5.3f) [%5.3f]  %8.3f / %7.3f "
            "ms  %8.3f / %7.3f ms  %6.3f (%5.3f) [%5.3f]\n",
            c.balls, c.trackLength, layer.mean, layer.p99, raw.mean, raw.p99, layer.mean / raw.mean,
            layer.median / raw.median, m.stepRatio, layerTriggers.mean, layerTriggers.p99,
            rawTriggers.mean, rawTriggers.p99, layerTriggers.mean / rawTriggers.mean,
            layerTriggers.median / rawTriggers.median, m.stepRatioTriggers);
    }
    return 0;
}
