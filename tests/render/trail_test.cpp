#include "engine/render/trail.h"

#include <gtest/gtest.h>

#include "engine/render/ribbon.h"
#include "scene_fixture.h"

namespace {

// A trail on an object moved 1 unit along +z per frame; frames of 0.1 s.
struct MovingTrail {
    eng::Trail* trail = nullptr;
    HeadlessScene scene{[this](eng::Scene& s) {
        eng::GameObject& go = s.create("Mover");
        trail = &go.addComponent<eng::Trail>();
        trail->lifetime = 0.55f;
        trail->minVertexDistance = 0.5f;
        trail->startWidth = 2;
        trail->endWidth = 0;
        trail->colorGradient.setKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{0.8f, 0}, {0, 1}});
    }};
    void step(float dz = 1) {
        eng::Transform& t = trail->transform();
        t.setLocalPosition(t.localPosition() + eng::Vec3(0, 0, dz));
        scene.frame(0.1f);
    }
};

TEST(Trail, SamplesTheMovingObjectAndForgetsSamplesOlderThanItsLifetime) {
    MovingTrail m;
    for (int i = 0; i < 10; ++i) m.step();
    // Samples from the last 0.55 s: the frames at z = 5..10 (the first one sampled at z = 0).
    ASSERT_EQ(m.trail->points().size(), 6u);
    EXPECT_EQ(m.trail->points().back().position, eng::Vec3(0, 0, 10));
    EXPECT_EQ(m.trail->points().front().position, eng::Vec3(0, 0, 5));
}

TEST(Trail, MovesShorterThanTheVertexDistanceAddNoSample) {
    MovingTrail m;
    const size_t before = m.trail->points().size();
    m.step(0.2f);
    m.step(0.2f);
    EXPECT_EQ(m.trail->points().size(), before);
    m.step(0.2f);  // 0.6 from the last sample
    EXPECT_EQ(m.trail->points().size(), before + 1);
}

TEST(Trail, StoppingTheEmissionLetsTheRibbonFadeOutAndStartingItAgainResumes) {
    MovingTrail m;
    for (int i = 0; i < 5; ++i) m.step();
    m.trail->emitting = false;
    m.step();
    const size_t left = m.trail->points().size();
    EXPECT_GT(left, 0u);
    for (int i = 0; i < 6; ++i) m.step();
    EXPECT_TRUE(m.trail->points().empty());
    m.trail->emitting = true;
    m.step();
    EXPECT_EQ(m.trail->points().size(), 1u);
}

TEST(Trail, RibbonFacesTheCameraWithWidthAndColourFromHeadToTail) {
    MovingTrail m;
    for (int i = 0; i < 4; ++i) m.step();
    const double now = m.scene.engine.time().time;
    std::vector<eng::RibbonVertex> out;
    // Seen from above: the ribbon lies flat in x, across the direction of travel.
    eng::appendTrailRibbon(*m.trail, now, {0, 50, 2}, out);
    const size_t samples = m.trail->points().size();
    ASSERT_EQ(out.size(), 6 * (samples - 1));
    for (const eng::RibbonVertex& v : out) EXPECT_NEAR(v.position.y, 0, 1e-5f);
    // The first segment starts at the head (the newest sample): full width, the first keys.
    const eng::RibbonVertex& headLeft = out[0];
    const eng::RibbonVertex& headRight = out[1];
    EXPECT_NEAR(glm::distance(headLeft.position, headRight.position), 2.0f, 1e-4f);
    EXPECT_NEAR(headLeft.position.z, 4, 1e-5f);
    EXPECT_EQ(headLeft.color, (eng::Color{1, 0, 0, 0.8f}));
    // The oldest sample is 0.4 s old of 0.55: further along the gradient.
    const eng::RibbonVertex& tail = out.back();
    const float t = 0.4f / 0.55f;
    EXPECT_NEAR(tail.color.b, t, 1e-4f);
    EXPECT_NEAR(tail.color.a, 0.8f * (1 - t), 1e-4f);
}

TEST(Trail, ASingleSampleDrawsNothing) {
    MovingTrail m;  // one sample so far, at the start position
    std::vector<eng::RibbonVertex> out;
    m.trail->emitting = false;
    eng::appendTrailRibbon(*m.trail, m.scene.engine.time().time, {0, 5, -5}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
