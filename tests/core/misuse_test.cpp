/*
 * Runs wrong calls against a small scene and checks both the message on standard error and the
 * state left behind. Each case pairs a call with the text it must log and a check of the state
 * afterwards. The cases share one engine and run in the order listed, so each must leave the
 * parent and child usable for the next. A second test makes calls at the edge of what is allowed
 * and expects silence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/module.h"
#include "event_log.h"

namespace {

struct Service final : eng::Module {};

// What a call logged on standard error.
std::string logged(const std::function<void()>& call) {
    // GoogleTest allows one capture of standard error at a time, so call must not use logged()
    // itself.
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

// Each misuse of the core's API says what was wrong and leaves a safe state behind.
TEST(Misuse, EachCallSaysWhatWasWrongAndKeepsASafeState) {
    Service first, second;  // modules outlive the engine that calls them while it unloads
    TestEngine t([](eng::Scene& s) {
        eng::GameObject& parent = s.create("parent");
        s.create("child", &parent.transform());
    });
    t.frame();
    eng::Transform& parent = t.scene().find("parent")->transform();
    eng::Transform& child = *parent.child(0);
    // Registered ahead of the cases, so that adding the other module of this type is the misuse.
    t.engine.addModule(first);

    const struct {
        const char* what;
        std::function<void()> call;
        const char* says;
        std::function<bool()> safe;
    } cases[] = {
        {"a parent under its own child", [&] { parent.setParent(&child); },
         "'parent' cannot be the child of its own descendant 'child'",
         [&] { return parent.parent() == nullptr && child.parent() == &parent; }},
        {"an object its own parent", [&] { child.setParent(&child); },
         "'child' cannot be the child of its own descendant 'child'",
         [&] { return child.parent() == &parent; }},
        {"a second module of one type", [&] { t.engine.addModule(second); },
         "a second module of type", [&] { return t.engine.module<Service>() == &first; }},
        {"a scene never registered", [&] { t.engine.loadScene(5); }, "no scene with build index 5",
         [&] {
             // Runs a frame to give a wrongly accepted load the chance to replace the scene before
             // looking.
             t.frame();
             return t.scene().buildIndex() == 0 && t.scene().find("parent");
         }},
        {"a child past the last", [&] { EXPECT_EQ(parent.child(1), nullptr); },
         "'parent' has no child 1 (it has 1)", [&] { return parent.child(0) == &child; }},
        {"a child before the first", [&] { EXPECT_EQ(parent.child(-1), nullptr); },
         "'parent' has no child -1 (it has 1)", [&] { return parent.childCount() == 1; }},
        {"a layer past the last", [&] { child.gameObject().setLayer(40); },
         "layer 40 of 'child' is outside 0..31; it is 31",
         [&] { return child.gameObject().layer() == 31; }},
        {"a layer below the first", [&] { child.gameObject().setLayer(-2); },
         "layer -2 of 'child' is outside 0..31; it is 0",
         [&] { return child.gameObject().layer() == 0; }},
    };
    // Out-of-range layers are clamped to the nearest end: 40 becomes 31 and -2 becomes 0.
    for (const auto& c : cases) {
        const std::string said = logged(c.call);
        EXPECT_NE(said.find("error"), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
        EXPECT_TRUE(c.safe()) << c.what;
    }
}

TEST(Misuse, AllowedCallsLogNothing) {
    TestEngine t([](eng::Scene& s) {
        s.create("a");
        s.create("b");
    });
    t.frame();
    eng::Transform& a = t.scene().find("a")->transform();
    eng::Transform& b = t.scene().find("b")->transform();
    const std::string said = logged([&] {
        b.setParent(&a);
        b.setParent(&a);  // already its parent
        b.setParent(nullptr);
        // Both ends of the layer range are valid.
        a.gameObject().setLayer(31);
        a.gameObject().setLayer(0);
        t.engine.loadScene(0);
        // The frame belongs inside the capture, so that messages from the reload count too. a and
        // b are not used after it.
        t.frame();
    });
    EXPECT_EQ(said, "");
}

}  // namespace
