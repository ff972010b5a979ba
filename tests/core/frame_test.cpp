/*
 * Drives a test engine frame by frame with chosen frame lengths and scripted pointer events, then
 * checks what each frame did. Time gathers across frames and is spent in physics steps of 0.02 s,
 * which is why most tests pick frame lengths as fractions or multiples of that. Small behaviours
 * placed in the scene count or record the callbacks they get.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/scene_dump.h"
#include "event_log.h"

namespace {

struct StepCounter final : eng::Behaviour<StepCounter> {
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

TEST(Frame, PhysicsStepsPerFrameFollowTheGatheredTime) {
    struct Case {
        float frame;
        int frames;
        int steps;
    };
    // Steps are total time over 0.02 s: three frames of 0.1 s make 0.3 / 0.02 = 15. The capped
    // case gathers 2 * 0.25 = 0.5 s, so 25 steps rather than 100.
    const Case cases[] = {
        {1.0f / 60, 60, 50},  // 60 fps: 5 steps per 6 frames, none lost to rounding
        {1.0f / 30, 30, 50},  // 30 fps
        {0.02f, 10, 10},      // one step a frame
        {0.1f, 3, 15},        // a slow frame runs several
        {1.0f, 2, 25},        // capped at 0.25 s per frame
        {0.005f, 8, 2},
    };
    for (const Case& c : cases) {
        StepCounter* counter = nullptr;
        // A new engine for each case starts with no gathered time. The scene owns the counter, so
        // the pointer is good only while t lives.
        TestEngine t([&](eng::Scene& s) { counter = &s.create("c").addComponent<StepCounter>(); });
        for (int i = 0; i < c.frames; ++i) t.frame(c.frame);
        EXPECT_EQ(counter->steps, c.steps) << "frame " << c.frame;
    }
}

TEST(Frame, OneFrameRunsPhysicsThenFrameThenAfterFrame) {
    TestEngine t([](eng::Scene& s) { addRecorder(s.create("a"), "a"); });
    // Exactly one step long, so the log holds a single physics entry.
    t.frame(0.02f);
    const std::vector<std::string> expected{"a:create",  "a:enable", "a:start",
                                            "a:physics", "a:frame",  "a:after"};
    EXPECT_EQ(Recorder::log(), expected);
}

TEST(Frame, ScriptedPointerShowsPressHoldAndRelease) {
    TestEngine t([](eng::Scene&) {});
    t.platform.pointerDown({100, 200});
    t.frame();
    // A reference kept over several frames: each t.frame() updates the state behind it, so the
    // later checks read new values.
    const eng::Pointer& p = t.engine.input().pointer;
    EXPECT_TRUE(p.pressed && p.held && !p.released);
    t.platform.pointerMove({150, 200});
    t.frame();
    EXPECT_TRUE(!p.pressed && p.held);
    EXPECT_EQ(p.position, eng::Vec2(150, 200));
    t.platform.pointerUp();
    t.frame();
    EXPECT_TRUE(!p.held && p.released);
    // A tap within one frame still shows its press.
    t.platform.pointerDown({1, 1});
    // Down and up both arrive before the next frame. The press shows in that frame and the release
    // is held over to the one after.
    t.platform.pointerUp();
    t.frame();
    EXPECT_TRUE(p.pressed);
    t.frame();
    EXPECT_TRUE(p.released && !p.held);
}

TEST(Frame, SceneDumpShowsObjectsComponentsAndFields) {
    TestEngine t([](eng::Scene& s) {
        auto& a = s.create("a");
        a.setTag("Player");
        a.setLayer(9);
        a.transform().setLocalPosition({1, 2, 3});
        // The quotes in the label check that the dump escapes strings.
        addRecorder(s.create("b", &a.transform()), "hello \"b\"");
        s.createTemplate("pref");
    });
    t.frame();
    std::ostringstream out;
    eng::dumpSceneJson(t.scene(), out);
    const std::string json = out.str();
    for (const char* expected :
         {"\"name\": \"a\"", "\"tag\": \"Player\"", "\"layer\": 9", "\"type\": \"Recorder\"",
          "\"label\": \"hello \\\"b\\\"\"", "\"localPosition\": [1, 2, 3]", "\"name\": \"pref\""})
        EXPECT_NE(json.find(expected), std::string::npos) << expected << "\n" << json;
}

}  // namespace

namespace {

// Moves its object 1 unit along x in every physics step, as the camera follows the machine.
struct StepMover final : eng::Behaviour<StepMover> {
    void onPhysicsStep() override {
        transform().setLocalPosition(transform().localPosition() + eng::Vec3(1, 0, 0));
    }
};

TEST(Frame, ObjectsMovedInPhysicsStepsAreDrawnBetweenTheirLastTwoSteps) {
    eng::GameObject* smooth = nullptr;
    eng::GameObject* plain = nullptr;
    TestEngine t([&](eng::Scene& s) {
        smooth = &s.create("smooth");
        smooth->addComponent<StepMover>();
        smooth->transform().setInterpolateDrawing(true);
        plain = &s.create("plain");
        plain->addComponent<StepMover>();
    });
    t.frame(0.02f);
    t.frame(0.02f);  // two steps: at x = 2, the step before at x = 1
    t.frame(0.01f);  // no step; half way to the next
    EXPECT_FLOAT_EQ(smooth->transform().position().x, 2);
    // Half a step is left over, so drawing lies half way from 1 to 2, at 1.5, while position()
    // stays at the simulated 2.
    EXPECT_NEAR(smooth->transform().drawMatrix()[3].x, 1.5f, 1e-5f);
    EXPECT_EQ(plain->transform().drawMatrix(), plain->transform().localToWorld());

    smooth->transform().setInterpolateDrawing(false);
    EXPECT_EQ(smooth->transform().drawMatrix(), smooth->transform().localToWorld());
}

namespace modules {
struct Service : eng::Module {};
struct OfflineService final : Service {};
struct Other final : eng::Module {};
}  // namespace modules

TEST(Frame, ModulesAreFoundByTheTypeTheyWereAddedAsOneOfAKind) {
    // Platform and modules come before the engine, so they are destroyed after it.
    eng::HeadlessPlatform platform;
    modules::OfflineService service;
    modules::Other other;
    eng::Engine engine(platform);
    engine.addModule<modules::Service>(service);
    engine.addModule(other);
    EXPECT_EQ(engine.module<modules::Service>(), &service);
    // Lookup goes by the exact type given to addModule, here the base, so the object's own class
    // finds nothing.
    EXPECT_EQ(engine.module<modules::OfflineService>(), nullptr);
    EXPECT_EQ(engine.module<modules::Other>(), &other);
}

}  // namespace
