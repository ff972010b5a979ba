/*
 * Instantiates templates and checks what the copy shares with its source: links within the copied
 * tree must move to the new objects, links out of it must stay, and plain values must be equal.
 * The scene is built in a closure that hands raw pointers out to the test, and those are read
 * after the first frame, when the closure has run. A last test looks up components in a subtree,
 * using recorder labels to tell the order of the results.
 */
#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "event_log.h"

namespace {

// Holds one field of each kind a copy has to deal with: single references to an object, a
// transform and a component, a list of references, bound actions and a plain number.
class Linked final : public eng::Behaviour<Linked> {
  public:
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::Transform> transformRef;
    eng::Ref<Linked> peer;
    std::vector<eng::Ref<eng::GameObject>> list;
    eng::Action action;
    eng::Action hide;
    int value = 0;
    // Counts calls of press() and is not visited in fields(), unlike the others. The test uses it
    // to tell which instance an action reached.
    int pressed = 0;
    void press() { ++pressed; }

    void fields(eng::FieldVisitor& v) override {
        v.visit("object", object);
        v.visit("transformRef", transformRef);
        v.visit("peer", peer);
        v.visit("list", list);
        v.visit("action", action);
        v.visit("hide", hide);
        v.visit("value", value);
    }
};

TEST(Copy, ReferencesInsideTheTemplatePointAtTheCopyAndOutsideOnesStay) {
    eng::GameObject* outside = nullptr;
    eng::GameObject* templ = nullptr;
    TestEngine t([&](eng::Scene& s) {
        // The tree is root, child, grandchild, with one component at the top and one at the
        // bottom.
        outside = &s.create("outside");
        templ = &s.createTemplate("root");
        auto& child = s.create("child", &templ->transform());
        auto& grandchild = s.create("grandchild", &child.transform());
        auto& a = templ->addComponent<Linked>();
        auto& b = grandchild.addComponent<Linked>();
        a.object = &child;
        a.transformRef = &grandchild.transform();
        // The two components refer to each other, so whichever is copied first points at one that
        // has no copy yet. Links therefore can't be settled object by object in a single pass.
        a.peer = &b;
        // Mixes an inner object, an outside one and the root itself, so that remapping is decided
        // per element.
        a.list = {&child, outside, templ};
        // Two kinds of action with a target inside the tree: a bound member function and a
        // built-in activation change. Both targets have to be remapped like references.
        a.action = eng::bindAction<&Linked::press>(b, "Linked.press");
        a.hide = eng::setActiveAction(grandchild, false);
        a.value = 7;
        b.peer = &a;
        b.object = outside;
    });
    t.frame();
    eng::GameObject& copy = t.scene().instantiate(*templ);
    auto* a = copy.getComponent<Linked>();
    ASSERT_NE(a, nullptr);
    // The copies are reached by their place in the hierarchy, not by name, since the template's
    // objects have the same names.
    eng::GameObject& child = copy.transform().child(0)->gameObject();
    eng::GameObject& grandchild = child.transform().child(0)->gameObject();
    auto* b = grandchild.getComponent<Linked>();

    EXPECT_EQ(a->object.get(), &child);
    EXPECT_EQ(a->transformRef.get(), &grandchild.transform());
    EXPECT_EQ(a->peer.get(), b);
    EXPECT_EQ(b->peer.get(), a);
    EXPECT_EQ(b->object.get(), outside);
    ASSERT_EQ(a->list.size(), 3u);
    EXPECT_EQ(a->list[0].get(), &child);
    EXPECT_EQ(a->list[1].get(), outside);
    EXPECT_EQ(a->list[2].get(), &copy);
    EXPECT_EQ(a->value, 7);
    // Calling the action shows where its target went: the copied component counts 1 while the one
    // in the template stays at 0.
    a->action();
    EXPECT_EQ(b->pressed, 1);
    EXPECT_EQ(templ->transform().child(0)->child(0)->gameObject().getComponent<Linked>()->pressed,
              0);
    // The same proof for the built-in action: it switches off the copied grandchild and leaves the
    // template's active.
    a->hide();
    EXPECT_FALSE(grandchild.activeSelf());
    EXPECT_TRUE(templ->transform().child(0)->child(0)->gameObject().activeSelf());
    // The template mark must not be copied, neither on the root nor further down, or the new
    // objects would get no life-cycle calls.
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_FALSE(child.isTemplate());
}

TEST(Copy, KeepsNamesTagsLayersActivationAndLocalValues) {
    eng::GameObject* templ = nullptr;
    TestEngine t([&](eng::Scene& s) {
        templ = &s.createTemplate("root");
        templ->transform().setLocalPosition({1, 2, 3});
        auto& child = s.create("ball", &templ->transform());
        child.setTag("Ball");
        child.setLayer(11);
        child.setActive(false);
        child.transform().setLocalScale({2, 3, 4});
        child.transform().setLocalEulerAngles({0, 90, 0});
        // The recorder sits on an inactive object below a template, so an entry in the log would
        // mean that one of the two was ignored.
        addRecorder(child, "inactive-child");
    });
    t.frame();
    eng::GameObject& copy = t.scene().instantiate(*templ);
    // The copy has no parent, so its world position equals the copied local one.
    EXPECT_EQ(copy.transform().position(), eng::Vec3(1, 2, 3));
    eng::GameObject& child = copy.transform().child(0)->gameObject();
    EXPECT_EQ(child.name(), "ball");
    EXPECT_EQ(child.tag(), "Ball");
    EXPECT_EQ(child.layer(), 11);
    EXPECT_FALSE(child.activeSelf());
    EXPECT_EQ(child.transform().localScale(), eng::Vec3(2, 3, 4));
    // Angles pass through a quaternion on their way in and out, so they are compared with
    // tolerance, unlike position and scale.
    EXPECT_TRUE(eng::approxEqual(child.transform().localEulerAngles(), eng::Vec3(0, 90, 0)));
    EXPECT_TRUE(Recorder::log().empty());  // inactive in the copy too: no creation step yet
}

TEST(Copy, FindsComponentsOnChildrenInHierarchyOrderSkippingInactive) {
    eng::GameObject* root = nullptr;
    TestEngine t([&](eng::Scene& s) {
        root = &s.create("root");
        auto& a = s.create("a", &root->transform());
        auto& a1 = s.create("a1", &a.transform());
        auto& b = s.create("b", &root->transform());
        // Added in the order a1, b, a on purpose: the expected a, a1, b can then come from the
        // hierarchy alone, not from the order of creation of the components.
        addRecorder(a1, "a1");
        addRecorder(b, "b");
        addRecorder(a, "a");
        auto& hidden = s.create("hidden", &root->transform());
        addRecorder(hidden, "hidden");
        hidden.setActive(false);
    });
    t.frame();
    auto labels = [](const std::vector<Recorder*>& rs) {
        std::vector<std::string> out;
        for (auto* r : rs) out.push_back(r->label);
        return out;
    };
    EXPECT_EQ(labels(root->getComponentsInChildren<Recorder>()),
              (std::vector<std::string>{"a", "a1", "b"}));
    // The argument true lets inactive objects in; hidden is the last child and so comes last.
    EXPECT_EQ(labels(root->getComponentsInChildren<Recorder>(true)),
              (std::vector<std::string>{"a", "a1", "b", "hidden"}));
    EXPECT_EQ(root->getComponentInChildren<Recorder>()->label, "a");
    // The plain lookup stays on the object itself, and the root has no recorder of its own.
    EXPECT_EQ(root->getComponent<Recorder>(), nullptr);
}

}  // namespace
