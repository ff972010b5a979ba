/*
 * Checks conversions between local and world space and what changes of parent do to placement,
 * order and activation. Most tests start from an empty scene, run one frame so that it exists and
 * then create objects in it directly. The shared parent and child pair combines an offset, a
 * quarter turn and an uneven scale, so a conversion that applies these in the wrong order gives a
 * different result.
 */
#include <gtest/gtest.h>

#include "event_log.h"

namespace {

void expectNear(eng::Vec3 a, eng::Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Plain pointers into the scene, which owns both objects; they are valid as long as the engine
// lives.
struct Pair {
    eng::GameObject* parent;
    eng::GameObject* child;
};

// Needs a loaded scene, so a frame has to run before. The child keeps its own scale and rotation
// at their defaults.
Pair makePair(TestEngine& t) {
    auto& parent = t.scene().create("parent");
    auto& child = t.scene().create("child", &parent.transform());
    parent.transform().setLocalPosition({10, 0, 5});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 1, 4});
    child.transform().setLocalPosition({1, 2, 3});
    return {&parent, &child};
}

TEST(Transform, WorldAndLocalConversionsWithNonUniformScale) {
    TestEngine t([](eng::Scene&) {});
    t.frame();
    auto [parent, child] = makePair(t);
    // Local (1, 2, 3) scaled to (2, 2, 12), turned 90 degrees about y: x' = z, z' = -x.
    expectNear(child->transform().position(), {10 + 12, 2, 5 - 2});
    expectNear(parent->transform().inverseTransformPoint(child->transform().position()), {1, 2, 3});
    // A vector is scaled and turned but not moved: x of 1 becomes 2 and then points along -z. The
    // direction below is turned alone and keeps its length.
    expectNear(parent->transform().transformVector({1, 0, 0}), {0, 0, -2});
    expectNear(parent->transform().transformDirection({1, 0, 0}), {0, 0, -1});
    expectNear(child->transform().lossyScale(), {2, 1, 4});

    child->transform().setPosition({0, 0, 0});
    expectNear(child->transform().position(), {0, 0, 0});
    // Back from the world origin: minus the parent's position is (-10, 0, -5), turned back is (5,
    // 0, -10), and divided by (2, 1, 4) is (2.5, 0, -2.5).
    expectNear(child->transform().localPosition(), {2.5f, 0, -2.5f});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValues) {
    TestEngine t([](eng::Scene&) {});
    t.frame();
    auto [parent, child] = makePair(t);
    auto& other = t.scene().create("other");
    other.transform().setLocalPosition({-3, 1, 0});
    other.transform().setLocalScale({0.5f, 2, 1});

    const eng::Vec3 world = child->transform().position();
    const eng::Quat rotation = child->transform().rotation();
    const eng::Vec3 scale = child->transform().lossyScale();
    // The quarter turn maps axes onto axes, so the uneven scale of the new parent can be undone by
    // a local scale. At an oblique angle the result would be sheared, and the world scale could
    // not be kept.
    child->transform().setParent(&other.transform(), true);
    expectNear(child->transform().position(), world);
    EXPECT_TRUE(eng::approxEqual(child->transform().rotation(), rotation));
    expectNear(child->transform().lossyScale(), scale);
    EXPECT_EQ(other.transform().childCount(), 1);
    EXPECT_EQ(parent->transform().childCount(), 0);

    // Read after the first move, which rewrote the local values to hold the world placement. The
    // next call keeps these and lets the world placement change.
    const eng::Vec3 local = child->transform().localPosition();
    child->transform().setParent(&parent->transform(), false);
    expectNear(child->transform().localPosition(), local);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().siblingIndex(), 0);

    child->transform().setParent(nullptr, true);
    EXPECT_EQ(child->transform().parent(), nullptr);
}

TEST(Transform, ChildrenKeepTheirOrderAndReparentingUnderADescendantIsRefused) {
    TestEngine t([](eng::Scene&) {});
    t.frame();
    auto& root = t.scene().create("root");
    std::vector<eng::GameObject*> kids;
    for (const char* n : {"k0", "k1", "k2"})
        kids.push_back(&t.scene().create(n, &root.transform()));
    EXPECT_EQ(root.transform().child(2)->gameObject().name(), "k2");
    // Leaving and coming back puts the child at the end, so the order becomes k1, k2, k0.
    kids[0]->transform().setParent(nullptr);
    kids[0]->transform().setParent(&root.transform());
    EXPECT_EQ(root.transform().child(0)->gameObject().name(), "k1");
    EXPECT_EQ(root.transform().child(2)->gameObject().name(), "k0");

    root.transform().setParent(&kids[1]->transform());  // would make a cycle
    // The call is dropped without an exception, and the root stays where it was.
    EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST(Transform, DeactivatingParentThroughReparentingUpdatesActivation) {
    TestEngine t([](eng::Scene&) {});
    t.frame();
    auto& hidden = t.scene().create("hidden");
    hidden.setActive(false);
    auto& obj = t.scene().create("obj");
    auto& r = addRecorder(obj, "obj");
    (void)r;
    // Drops whatever adding the component to an active object has logged.
    Recorder::log().clear();
    obj.transform().setParent(&hidden.transform());
    EXPECT_FALSE(obj.activeInHierarchy());
    // The new parent is inactive, so the move itself disables the component, without waiting for a
    // frame.
    EXPECT_EQ(Recorder::log(), std::vector<std::string>{"obj:disable"});
}

}  // namespace
