/*
 * Pins down the order in which components get their life-cycle calls by reading the shared
 * recorder log after scripted frames. Creation and enabling run as soon as an object becomes
 * active, the start step waits for a frame, and destruction and scene changes wait for the end of
 * one. Tests that look at a later phase clear the log first, so that it holds the entries of that
 * phase alone. Small helper components act from inside a step, since spawning, destroying or
 * loading there is the hard case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "event_log.h"

namespace {

using Log = std::vector<std::string>;

// Keeps the entries of one step in log order. The colon is part of the match, so a step name can't
// match the tail of a longer one.
Log entriesOf(const std::string& step) {
    Log out;
    for (const auto& e : Recorder::log())
        if (e.ends_with(":" + step)) out.push_back(e);
    return out;
}

// Gives the first position of an entry. A missing entry yields the size of the log and so counts
// as later than all present ones, which matters when comparing two positions.
size_t indexOf(const std::string& entry) {
    const auto& log = Recorder::log();
    return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

TEST(Lifecycle, SceneLoadRunsEveryCreationAndEnableBeforeAnyStart) {
    TestEngine t([](eng::Scene& s) {
        auto& a = s.create("a");
        addRecorder(a, "a");
        // A child of a, created before c: it takes its turn right after its parent.
        auto& b = s.create("b", &a.transform());
        addRecorder(b, "b");
        addRecorder(s.create("c"), "c");
    });
    t.frame();
    const Log expectedStart{"a:create", "a:enable", "b:create", "b:enable", "c:create",
                            "c:enable", "a:start",  "b:start",  "c:start"};
    const Log& log = Recorder::log();
    // Guards the slices below, which take nine entries: three objects with create, enable and
    // start.
    ASSERT_GE(log.size(), expectedStart.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + 9), expectedStart);
    // First frame of 1/60 s: no physics step yet, then per-frame, then after-frame.
    EXPECT_EQ(Log(log.begin() + 9, log.end()),
              (Log{"a:frame", "b:frame", "c:frame", "a:after", "b:after", "c:after"}));
}

// Copies a template in its start step and records what the copy saw.
class Spawner final : public eng::Behaviour<Spawner> {
  public:
    eng::Ref<eng::GameObject> templ;
    void onStart() override {
        // The two markers enclose the copy, so that anything logged between them is known to have
        // run inside instantiate().
        Recorder::log().push_back("spawner:start-begin");
        scene().instantiate(*templ);
        Recorder::log().push_back("spawner:start-end");
    }
    void fields(eng::FieldVisitor& v) override { v.visit("templ", templ); }
};

TEST(Lifecycle, CopyInsideStartRunsCreationAtOnceAndStartsBeforeItsFirstFrame) {
    TestEngine t([](eng::Scene& s) {
        auto& templ = s.createTemplate("templ");
        addRecorder(templ, "copy");
        s.create("spawner").addComponent<Spawner>().templ = &templ;
    });
    t.frame();
    // The chain of + 1 leaves no room for other entries: creation and enabling both happen before
    // instantiate() returns, and the start step does not.
    EXPECT_EQ(indexOf("copy:create"), indexOf("spawner:start-begin") + 1);
    EXPECT_EQ(indexOf("copy:enable"), indexOf("copy:create") + 1);
    EXPECT_EQ(indexOf("spawner:start-end"), indexOf("copy:enable") + 1);
    EXPECT_LT(indexOf("copy:start"), indexOf("copy:frame"));
    // The template's recorder has the same label, so a single entry shows that the copy ran its
    // frame step in the frame it was made and that the template did not.
    EXPECT_EQ(entriesOf("frame"), Log{"copy:frame"});
}

TEST(Lifecycle, TemplatesNeverGetCalls) {
    TestEngine t([](eng::Scene& s) { addRecorder(s.createTemplate("templ"), "templ"); });
    for (int i = 0; i < 5; ++i) t.frame();
    EXPECT_TRUE(Recorder::log().empty());
}

TEST(Lifecycle, ActivationRunsEnableAndDisableThroughTheHierarchy) {
    eng::GameObject* parent = nullptr;
    eng::GameObject* child = nullptr;
    TestEngine t([&](eng::Scene& s) {
        parent = &s.create("parent");
        child = &s.create("child", &parent->transform());
        addRecorder(*parent, "p");
        addRecorder(*child, "c");
        child->setActive(false);  // authored inactive: no calls until activated
    });
    t.frame();
    // The inactive child has not even been created as far as its component can tell.
    EXPECT_EQ(entriesOf("create"), Log{"p:create"});

    Recorder::log().clear();
    child->setActive(true);
    // Activation calls both steps at once, without a frame. The start step is still owed.
    EXPECT_EQ(Recorder::log(), (Log{"c:create", "c:enable"}));

    Recorder::log().clear();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The object's own flag is untouched by its parent; the state in the hierarchy combines the
    // two.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Recorder::log(), (Log{"p:disable", "c:disable"}));
    t.frame();
    EXPECT_EQ(entriesOf("frame"), Log{});  // inactive objects get no calls

    Recorder::log().clear();
    parent->setActive(true);
    t.frame();
    // The child starts now, before its first per-frame step; the parent started long ago.
    EXPECT_EQ(Log(Recorder::log().begin(), Recorder::log().begin() + 3),
              (Log{"p:enable", "c:enable", "c:start"}));
    // The parent is enabled again but not started again. The child was switched off before a frame
    // could start it, so its start is made up for now.
    EXPECT_EQ(entriesOf("start"), Log{"c:start"});
}

TEST(Lifecycle, DisabledComponentGetsNoCallsUntilEnabled) {
    Recorder* r = nullptr;
    TestEngine t([&](eng::Scene& s) {
        r = &addRecorder(s.create("a"), "a");
        r->setEnabled(false);
    });
    t.frame();
    // Not even the creation step runs while the component is disabled, although its object is
    // active.
    EXPECT_TRUE(Recorder::log().empty());
    r->setEnabled(true);
    t.frame();
    EXPECT_EQ(Log(Recorder::log().begin(), Recorder::log().begin() + 3),
              (Log{"a:create", "a:enable", "a:start"}));
}

class Destroyer final : public eng::Behaviour<Destroyer> {
  public:
    eng::Ref<eng::GameObject> victim;
    void onFrame() override {
        // The reference turns false once its target is gone. This step runs in later frames too
        // and would otherwise dereference nothing.
        if (victim) scene().destroy(*victim);
    }
    void fields(eng::FieldVisitor& v) override { v.visit("victim", victim); }
};

TEST(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrame) {
    // Kept outside the scene, so the test can ask after the frame whether object, component and
    // child still exist.
    eng::Ref<eng::GameObject> victim;
    eng::Ref<Recorder> victimRecorder;
    eng::Ref<eng::Transform> victimChild;
    TestEngine t([&](eng::Scene& s) {
        auto& d = s.create("destroyer").addComponent<Destroyer>();
        auto& v = s.create("victim");
        victimRecorder = &addRecorder(v, "v");
        victimChild = &s.create("child", &v.transform()).transform();
        d.victim = &v;
        victim = &v;
    });
    t.frame();
    // Destroyed during the per-frame step: it still gets this frame's after-frame step.
    EXPECT_EQ(Recorder::log().back(), "v:destroy");
    EXPECT_GT(indexOf("v:after"), indexOf("v:frame"));
    EXPECT_LT(indexOf("v:disable"), indexOf("v:destroy"));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimRecorder);
    EXPECT_FALSE(victimChild);  // children go with their parent
    // The destroyer alone is left; the victim took its child along.
    EXPECT_EQ(t.scene().objectCount(), 1u);

    Recorder::log().clear();
    t.frame();
    // The destroyer has no recorder, so an entry here could come from the victim alone.
    EXPECT_TRUE(Recorder::log().empty());
}

// Statics survive a scene load; objects do not.
struct Counter final : eng::Behaviour<Counter> {
    static inline int loads = 0;
    void onCreate() override { ++loads; }
};

TEST(Lifecycle, SceneLoadAtEndOfFrameReplacesEveryObject) {
    // The count is static and would keep its value from an earlier run in the same process.
    Counter::loads = 0;
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    int built1 = 0;
    engine.registerScene(0, [](eng::Scene& s) { s.create("zero").addComponent<Counter>(); });
    engine.registerScene(1, [&](eng::Scene& s) {
        ++built1;
        s.create("one").addComponent<Counter>();
    });
    engine.loadScene(0);
    engine.frame(0.016f);
    eng::Ref<eng::GameObject> zero = engine.scene()->find("zero");
    // Stops the test before zero is dereferenced below.
    ASSERT_TRUE(zero);

    struct Loader final : eng::Behaviour<Loader> {
        // Asks for the new scene while the old one is in the middle of its frame step. The old
        // objects must stay alive until that frame is over, this component among them.
        void onFrame() override { scene().engine().loadScene(1); }
    };
    zero->addComponent<Loader>();
    engine.frame(0.016f);
    EXPECT_FALSE(zero);  // unloaded at the end of that frame
    // The switch takes two frames: the old scene goes at the end of the first, and the new one is
    // built in the next.
    EXPECT_EQ(built1, 0);
    engine.frame(0.016f);
    EXPECT_EQ(built1, 1);
    EXPECT_EQ(engine.scene()->buildIndex(), 1);
    EXPECT_NE(engine.scene()->find("one"), nullptr);
    EXPECT_EQ(engine.scene()->find("zero"), nullptr);
    // One creation in each scene. The count carries on because statics are not reset by a load.
    EXPECT_EQ(Counter::loads, 2);
}

}  // namespace
