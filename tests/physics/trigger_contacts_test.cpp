// Trigger contacts: when enter, stay and leave come, and what ends a contact.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "physics_scene.h"

namespace {

using Kinds = std::vector<std::string>;

// Whole lists to compare with what kindsAt gives for a frame, so a doubled or an extra event fails
// a test just as a wrong one does.
const Kinds kNone{};
const Kinds kEnter{"enter"};
const Kinds kStay{"stay"};
const Kinds kLeave{"leave"};

// What a step should have delivered, from whether the pair overlapped before and after it.
const Kinds& expected(bool before, bool now) {
    // The four cases in turn: false to true is an enter, true to true a stay, true to false a
    // leave, and false to false nothing.
    if (now) return before ? kStay : kEnter;
    return before ? kLeave : kNone;
}

// Works out the overlap from the ball's position after each step and compares both logs with it,
// so an event that comes a step early or late fails at that frame.
TEST(TriggerContacts, BallRollingThroughATriggerEntersStaysAndLeavesOnTheStepsItOverlaps) {
    eng::GameObject* ball = nullptr;
    eng::GameObject* gate = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        gate = &addBox(s, {0, 1, 10}, {4, 4, 2}, true, 0, "gate");
        gate->addComponent<ContactLog>();
        ball = &addBall(s, {0, kBallRadius, 0});
        ball->addComponent<ContactLog>();
        ball->getComponent<eng::RigidBody>()->setVelocity({0, 0, 12});
    });
    const auto& gateLog = gate->getComponent<ContactLog>()->entries;
    bool before = false;
    int stays = 0;
    while (ball->transform().position().z < 14) {
        // Ends the loop if the ball never gets to z 14, which would otherwise keep it running for
        // ever.
        ASSERT_LT(t.frame(), 200) << "the ball stopped at z " << ball->transform().position().z;
        t.step();
        // The gate spans z 9..11; the ball overlaps it while its surface is past either face.
        const bool now = std::fabs(ball->transform().position().z - 10) < 1 + kBallRadius;
        const Kinds& want = expected(before, now);
        EXPECT_EQ(gate->getComponent<ContactLog>()->kindsAt(t.frame()), want) << t.frame();
        EXPECT_EQ(ball->getComponent<ContactLog>()->kindsAt(t.frame()), want) << t.frame();
        // Counts steps that overlapped both before and after. The check below wants more than two,
        // so the run is known to have had a real middle and not just an enter and a leave.
        stays += now && before;
        before = now;
    }
    EXPECT_GT(stays, 2);
    ASSERT_FALSE(gateLog.empty());
    EXPECT_EQ(gateLog.front().other, "ball");
    EXPECT_EQ(ball->getComponent<ContactLog>()->entries.front().other, "gate");
}

TEST(TriggerContacts, TriggerMovedOntoARestingBallEntersWithoutWakingIt) {
    eng::GameObject* ball = nullptr;
    eng::GameObject* zone = nullptr;
    eng::GameObject* post = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        addGround(s);
        ball = &addBall(s, {0, kBallRadius, 0});
        post = &addBox(s, {10, 1, 0}, {1, 2, 1}, false, 0, "post");
        zone = &addBox(s, {0, 1, 30}, {3, 2, 3}, true, 0, "zone");
        zone->addComponent<ContactLog>();
    });
    // Long enough for the ball to come to rest and fall asleep. The assertion below makes sure of
    // it, since the test means nothing with a ball that is awake.
    t.step(200);
    auto& body = *ball->getComponent<eng::RigidBody>();
    ASSERT_TRUE(body.isSleeping());
    const auto& log = *zone->getComponent<ContactLog>();
    EXPECT_TRUE(log.entries.empty());

    // Only the trigger moves; the ball is left alone, so the enter must come from the zone's new
    // place and not from any motion of the body.
    zone->transform().setPosition(ball->transform().position());
    t.step();
    EXPECT_EQ(log.kindsAt(t.frame()), kEnter);
    t.step();
    EXPECT_EQ(log.kindsAt(t.frame()), kStay);
    EXPECT_TRUE(body.isSleeping());

    // Onto a static box: two volumes without a body never meet.
    zone->transform().setPosition(post->transform().position());
    t.step();
    EXPECT_EQ(log.kindsAt(t.frame()), kLeave);
    // The zone has now overlapped the post for four steps, and the count of enters is still the
    // single one from the ball.
    t.step(3);
    EXPECT_EQ(log.count("enter"), 1);
}

TEST(TriggerContacts, LayerChangeMidOverlapTakesEffectOnTheNextStep) {
    constexpr int kZoneLayer = 20, kSeen = 11, kAlsoSeen = 0, kUnseen = 9;
    eng::GameObject* ball = nullptr;
    eng::GameObject* zone = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        zone = &addBox(s, {0, 0, 0}, {4, 4, 4}, true, kZoneLayer, "zone");
        zone->addComponent<ContactLog>();
        ball = &addBall(s, {0, 0, 0}, kSeen);
        ball->getComponent<eng::RigidBody>()->setUseGravity(false);
        ball->addComponent<ContactLog>();
    });
    // The zone's layer is isolated first and its two pairs are switched on afterwards. Layer 9 is
    // given no pair, and the leave further down depends on that.
    t.physics.layers().isolate(kZoneLayer);
    t.physics.layers().setCollision(kZoneLayer, kSeen, true);
    t.physics.layers().setCollision(kZoneLayer, kAlsoSeen, true);
    const auto& zoneLog = *zone->getComponent<ContactLog>();
    const auto& ballLog = *ball->getComponent<ContactLog>();

    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kEnter);
    ball->setLayer(kAlsoSeen);  // still seen: the contact goes on
    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kStay);
    // The pair still overlaps and both volumes are live, so the contact ends through the layers
    // alone. Unlike a volume that is disabled or destroyed, this gives a leave to both sides.
    ball->setLayer(kUnseen);
    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kLeave);
    EXPECT_EQ(ballLog.kindsAt(t.frame()), kLeave);
    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kNone);
    ball->setLayer(kSeen);
    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kEnter);
    EXPECT_EQ(ballLog.kindsAt(t.frame()), kEnter);
    // A matrix edit counts like a layer change.
    t.physics.layers().setCollision(kZoneLayer, kSeen, false);
    t.step();
    EXPECT_EQ(zoneLog.kindsAt(t.frame()), kLeave);
}

// How a volume stops being live, and whether it can come back.
struct Ending {
    const char* name;
    std::function<void(eng::GameObject&)> end;
    std::function<void(eng::GameObject&)> revive;  // null: it cannot
    int framesStillLive;                           // destruction waits for the frame's end
};

// Each row ends a volume in another way. The number is how many further steps the survivor still
// gets a stay for: none when the volume is disabled or its object deactivated, one when the object
// is destroyed.
const Ending kEndings[] = {
    {"volume disabled",
     [](eng::GameObject& go) { go.getComponent<eng::Volume>()->setEnabled(false); },
     [](eng::GameObject& go) { go.getComponent<eng::Volume>()->setEnabled(true); }, 0},
    {"object deactivated", [](eng::GameObject& go) { go.setActive(false); },
     [](eng::GameObject& go) { go.setActive(true); }, 0},
    {"object destroyed", [](eng::GameObject& go) { go.scene().destroy(go); }, nullptr, 1},
};

// Runs each ending twice, once on the ball and once on the trigger, six cases in all, each in a
// scene of its own. The survivor's log is the one examined, since the ended side may no longer
// exist.
TEST(TriggerContacts, VolumeThatStopsBeingLiveInsideGetsNoLeaveAndEntersAnewWhenBack) {
    for (const Ending& ending : kEndings)
        for (const bool endTheBall : {true, false}) {
            SCOPED_TRACE(std::string(ending.name) + (endTheBall ? " (ball)" : " (trigger)"));
            eng::GameObject* ball = nullptr;
            eng::GameObject* zone = nullptr;
            PhysicsScene t([&](eng::Scene& s) {
                zone = &addBox(s, {0, 0, 0}, {4, 4, 4}, true, 0, "zone");
                zone->addComponent<ContactLog>();
                ball = &addBall(s, {0, 0, 0});
                ball->getComponent<eng::RigidBody>()->setUseGravity(false);
                ball->addComponent<ContactLog>();
            });
            eng::GameObject& ended = endTheBall ? *ball : *zone;
            const ContactLog& survivor = *(endTheBall ? zone : ball)->getComponent<ContactLog>();
            t.step();
            ASSERT_EQ(survivor.kindsAt(t.frame()), kEnter);
            ending.end(ended);
            t.step(3);
            EXPECT_EQ(survivor.count("leave"), 0);
            // For the destroyed object the first of the three steps still finds it and logs a
            // stay; at that frame's end it goes, and the other two steps log nothing. The other
            // endings take effect at once, so the count is 0.
            EXPECT_EQ(survivor.count("stay"), ending.framesStillLive);
            // A destroyed object cannot come back, and `ended` must not be used from here on,
            // because the scene has already removed what it refers to.
            if (!ending.revive) continue;
            ending.revive(ended);
            t.step();
            EXPECT_EQ(survivor.kindsAt(t.frame()), kEnter);
            EXPECT_EQ(ended.getComponent<ContactLog>()->kindsAt(t.frame()), kEnter);
        }
}

// Runs `reaction` on the trigger's first enter.
class OnEnter final : public eng::Behaviour<OnEnter> {
  public:
    std::function<void(eng::Volume&)> reaction;
    void onTriggerEnter(eng::Component& other) override {
        if (reaction) reaction(static_cast<eng::Volume&>(other));  // physics sends volumes
        // Cleared only once the call has returned, so the function is not destroyed while it runs.
        // Later enters then find it empty and do nothing.
        reaction = nullptr;
    }
};

// The zone's reaction runs before the ball has had its own enter, and deactivating the ball drops
// that call: its log stays empty through all three steps. The ball has the scene's only body,
// hence the body count of 0.
TEST(TriggerContacts, CallbackThatDeactivatesTheOtherCutsItsRemainingCalls) {
    eng::GameObject* ball = nullptr;
    eng::GameObject* zone = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        zone = &addBox(s, {0, 0, 0}, {4, 4, 4}, true, 0, "zone");
        zone->addComponent<OnEnter>().reaction = [](eng::Volume& v) {
            v.gameObject().setActive(false);
        };
        ball = &addBall(s, {0, 0, 0});
        ball->getComponent<eng::RigidBody>()->setUseGravity(false);
        ball->addComponent<ContactLog>();
    });
    t.step(3);
    EXPECT_TRUE(ball->getComponent<ContactLog>()->entries.empty());
    EXPECT_EQ(t.physics.bodyCount(), 0u);
}

// Destroying is put off to the frame's end, so the second step of the same frame still sees the
// ball and logs a stay. After that the ball is gone, only the zone's volume is left, and no leave
// follows: the log stays at two entries.
TEST(TriggerContacts, CallbackThatDestroysTheOtherLetsItFinishTheFrame) {
    eng::GameObject* ball = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        auto& zone = addBox(s, {0, 0, 0}, {4, 4, 4}, true, 0, "zone");
        zone.addComponent<OnEnter>().reaction = [](eng::Volume& v) {
            v.gameObject().scene().destroy(v.gameObject());
        };
        zone.addComponent<ContactLog>();
        ball = &addBall(s, {0, 0, 0});
        ball->getComponent<eng::RigidBody>()->setUseGravity(false);
        ball->addComponent<ContactLog>();
    });
    // Two steps in one frame: the ball is still there for the second.
    t.engine.frame(2 * t.engine.time().fixedDeltaTime);
    const eng::GameObject* zone = t.scene().find("zone");
    EXPECT_EQ(zone->getComponent<ContactLog>()->kindsAt(t.frame()), (Kinds{"enter", "stay"}));
    EXPECT_EQ(t.scene().find("ball"), nullptr);
    EXPECT_EQ(t.physics.volumeCount(), 1u);
    t.step(2);
    EXPECT_EQ(zone->getComponent<ContactLog>()->entries.size(), 2u);
}

// The ball stays live here, so the contact ends as an ordinary one does. The reaction puts it at z
// 20, far outside the zone's -2..2, and the next step finds the pair apart and sends the leave.
TEST(TriggerContacts, CallbackThatMovesTheOtherOutGetsALeaveNextStep) {
    PhysicsScene t([&](eng::Scene& s) {
        auto& zone = addBox(s, {0, 0, 0}, {4, 4, 4}, true, 0, "zone");
        zone.addComponent<OnEnter>().reaction = [](eng::Volume& v) {
            v.attachedRigidBody()->setPosition({0, 0, 20});
        };
        zone.addComponent<ContactLog>();
        auto& ball = addBall(s, {0, 0, 0});
        ball.getComponent<eng::RigidBody>()->setUseGravity(false);
    });
    t.step();
    const auto& log = *t.scene().find("zone")->getComponent<ContactLog>();
    EXPECT_EQ(log.kindsAt(t.frame()), kEnter);
    t.step();
    EXPECT_EQ(log.kindsAt(t.frame()), kLeave);
}

// Counts balls the way the cup does: up on enter, down on leave.
class BallCounter final : public eng::Behaviour<BallCounter> {
  public:
    // Kept per name because the running count can hide a repeat: a ball that enters, leaves and
    // enters again leaves `count` at 1 but has 2 here.
    std::map<std::string, int> enters;
    int count = 0;
    void onTriggerEnter(eng::Component& v) override {
        if (!v.gameObject().compareTag("Ball")) return;
        ++enters[v.gameObject().name()];
        ++count;
    }
    void onTriggerLeave(eng::Component& v) override {
        if (v.gameObject().compareTag("Ball")) --count;
    }
};

// Stops its body once it passes `stopZ`.
class StopAt final : public eng::Behaviour<StopAt> {
  public:
    float stopZ = 0;
    void onPhysicsStep() override {
        // Needs a Drive on the same object, as the pointer is used unchecked. The test is made on
        // every step, so the body may overshoot `stopZ` by up to one step's travel before it is
        // halted.
        if (transform().position().z >= stopZ) gameObject().getComponent<Drive>()->velocity = {};
    }
};

TEST(TriggerContacts, BallsPushedIntoAPitAreCountedExactlyOnceEach) {
    constexpr int kBalls = 24;
    eng::GameObject* pit = nullptr;
    PhysicsScene t([&](eng::Scene& s) {
        // Track up to z = 20, then a pit 8 deep and 12 long with a trigger filling it.
        addBox(s, {0, -1, 0}, {30, 2, 40}, false);
        addBox(s, {0, -9, 26}, {30, 2, 12}, false);
        addBox(s, {0, -5, 19}, {30, 6, 2}, false);
        addBox(s, {0, -4, 33}, {30, 10, 2}, false);
        addBox(s, {-16, -4, 26}, {2, 10, 12}, false);
        addBox(s, {16, -4, 26}, {2, 10, 12}, false);
        // Fills y -8..-2, from the pit's floor up to 2 below the track's surface at y 0, so a ball
        // is counted only after it has dropped over the edge, not while it rolls along the track.
        pit = &addBox(s, {0, -5, 26}, {30, 6, 12}, true, 0, "pit");
        pit->addComponent<BallCounter>();
        for (int i = 0; i < kBalls; ++i) {
            const std::string name = "ball" + std::to_string(i);
            // Three rows of eight: x runs from -7.5 to 6.5 and z is 6, 8 or 10, so the 20 wide
            // machine coming from z -2 has all of them in its path.
            addBall(s,
                    {-7.5f + 2.0f * static_cast<float>(i % 8), kBallRadius, 6.0f + 2.0f * (i / 8)},
                    11, name.c_str());
        }
        auto& machine = addMachine(s, {0, 1, -2}, {20, 2, 2}, {0, 0, 15});
        // The machine is 2 long, so at z 18.5 its front is at 19.5, just short of the edge at 20:
        // it pushes the balls over without following them in.
        machine.addComponent<StopAt>().stopZ = 18.5f;
    });
    t.step(250);
    const auto& counter = *pit->getComponent<BallCounter>();
    EXPECT_EQ(counter.count, kBalls);
    ASSERT_EQ(counter.enters.size(), static_cast<size_t>(kBalls));
    for (const auto& [name, enters] : counter.enters) EXPECT_EQ(enters, 1) << name;
}

}  // namespace
