// The interface motion components on objects of their own, frame by frame at 1/60 s.
#include <functional>

#include "engine/ui/image.h"
#include "game/presentation/anim_Popup.h"
#include "game/presentation/anim_taptostart.h"
#include "game/presentation/anim_water.h"
#include "game/presentation/anim_winPanel.h"
#include "game/presentation/anim_winshine.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

constexpr int kMotionScene = 2;

class Motion : public GameTest {
  protected:
    Motion() {
        engine->registerScene(kMotionScene, [](eng::Scene&) {});
        engine->loadScene(kMotionScene);
        frames(1);
    }
    // An inactive object with `T`, for the test to set up before it comes alive.
    template <class T>
    T& inactiveWith(const char* name) {
        eng::GameObject& o = scene().create(name);
        o.setActive(false);
        return o.addComponent<T>();
    }
    static eng::Vec3 uniform(float s) { return {s, s, s}; }
};

TEST_F(Motion, APopupGrowsPastFullSizeAndSettlesAtOneEachTimeItIsEnabled) {
    eng::GameObject& item = inactiveWith<anim_Popup>("Item").gameObject();
    eng::Transform& tr = item.transform();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing == 0 ? "first showing" : "second showing");
        tr.setLocalScale(uniform(0.6f));
        item.setActive(true);
        EXPECT_EQ(tr.localScale(), uniform(0));

        // Up at 7.5 a second towards 1.2 (about 0.28 s), then back at 3.75 (about 0.09 s); the
        // frame that reaches 1.2 already settles a step.
        int peakAt = 0, settledAt = -1;
        eng::Vec3 last = tr.localScale(), peak = last;
        for (int frame = 1; frame <= 60; ++frame) {
            frames(1);
            const eng::Vec3 s = tr.localScale();
            EXPECT_LE(glm::length(s - last), 7.5f * kFrame + 1e-5f);
            if (s.x > peak.x) {
                peak = s;
                peakAt = frame;
            }
            if (settledAt < 0 && s == uniform(1)) settledAt = frame;
            last = s;
        }
        EXPECT_GT(peak.x, 1.2f - 3.75f * kFrame);
        EXPECT_LT(peak.x, 1.2f);
        EXPECT_NEAR(peakAt, framesToReach(0.28f), 1);
        EXPECT_NEAR(settledAt - peakAt, framesToReach(0.09f), 1);
        EXPECT_EQ(tr.localScale(), uniform(1));  // and it stays there
        item.setActive(false);
    }
}

TEST_F(Motion, TheTapPromptPulsesBetweenOneAnd105) {
    eng::Transform& tr = inactiveWith<anim_taptostart>("Prompt").transform();
    tr.gameObject().setActive(true);
    // Each half of the pulse covers 0.05 along each axis at 0.5 a second: about 0.17 s.
    std::vector<int> turns;  // frames on which the prompt reached a bound
    float lowest = 2, highest = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        frames(1);
        const eng::Vec3 s = tr.localScale();
        ASSERT_TRUE(s.x == s.y && s.y == s.z);
        lowest = std::min(lowest, s.x);
        highest = std::max(highest, s.x);
        if (s == uniform(1) || s == uniform(1.05f)) turns.push_back(frame);
    }
    EXPECT_EQ(lowest, 1.0f);
    EXPECT_EQ(highest, 1.05f);
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(turns[0], 1);  // the first frame finds scale 1 reached and turns to growing
    for (size_t i = 1; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i] - turns[i - 1], framesToReach(0.17f), 1) << "half " << i;
}

TEST_F(Motion, WaterRisesQuicklyButSwellsSlowlyAndTheSwellSetsThePace) {
    eng::GameObject& parent = scene().create("Track");
    parent.transform().setLocalPosition({10, 0, 0});
    anim_water& water = inactiveWith<anim_water>("Water");
    eng::Transform& tr = water.transform();
    tr.setParent(&parent.transform(), false);
    tr.setLocalPosition({-3, -1, 5});
    tr.setLocalScale({4, 1, 6});
    tr.gameObject().setActive(true);

    // Frames until `done` holds, at most 400.
    const auto framesUntil = [&](const std::function<bool()>& done) {
        for (int frame = 1; frame <= 400; ++frame) {
            frames(1);
            if (done()) return frame;
        }
        return -1;
    };
    const eng::Vec3 placed{7, -1, 5}, raised{7.1f, -0.75f, 5.1f};
    const eng::Vec3 flat{4, 1, 6}, swollen{4.05f, 1, 6.05f};
    // Up first: the position after about 0.57 s waits for the swell, about 2.83 s.
    const int risen = framesUntil([&] { return eng::approxEqual(tr.position(), raised); });
    EXPECT_NEAR(risen, framesToReach(0.57f), 1);
    const int swelled = framesUntil([&] { return tr.localScale() == swollen; });
    EXPECT_NEAR(risen + swelled, framesToReach(2.83f), 1);
    EXPECT_TRUE(eng::approxEqual(tr.position(), raised));
    // Then back down the same way.
    frames(1);
    EXPECT_LT(tr.position().y, raised.y);
    const int back = framesUntil([&] { return tr.localScale() == flat; });
    EXPECT_NEAR(1 + back, framesToReach(2.83f), 1);
    EXPECT_TRUE(eng::approxEqual(tr.position(), placed));
}

TEST_F(Motion, TheWinPanelTintCyclesItsHueOnlyWhenSetAndWrapsToExactlyZero) {
    anim_winPanel& tint = inactiveWith<anim_winPanel>("Panel");
    eng::Image& image = tint.gameObject().addComponent<eng::Image>();
    image.color = {0, 0, 0, 1};

    // Enabled: hue 0, half saturated, three quarters opaque.
    tint.gameObject().setActive(true);
    const eng::Color red{1, 0.5f, 0.5f, 0.75f};
    EXPECT_TRUE(looksLike(image.color, red));
    frames(120);
    EXPECT_TRUE(looksLike(image.color, red));  // win clear: never changes

    // 30 degrees a second: cyan after 6 s, and the hue survives disabling.
    tint.win = true;
    frames(360);
    EXPECT_TRUE(looksLike(image.color, {0.5f, 1, 1, 0.75f}));
    tint.gameObject().setActive(false);
    image.color = {0, 0, 0, 1};
    tint.gameObject().setActive(true);
    EXPECT_TRUE(looksLike(image.color, {0.5f, 1, 1, 0.75f}));

    // Long frames of 6.9 degrees each: past 360 the hue restarts at 0, the overshoot dropped.
    tint.gameObject().setActive(false);
    anim_winPanel& fresh = inactiveWith<anim_winPanel>("Panel");
    eng::Image& freshImage = fresh.gameObject().addComponent<eng::Image>();
    fresh.win = true;
    fresh.gameObject().setActive(true);
    frames(52, 0.23f);  // 358.8 degrees
    EXPECT_TRUE(looksLike(freshImage.color, eng::hsvToRgb(358.8f / 360, 0.5f, 1, 0.75f)));
    frames(1, 0.23f);  // 365.7 degrees: exactly 0, not 5.7
    EXPECT_TRUE(looksLike(freshImage.color, red));
    frames(1, 0.23f);
    EXPECT_TRUE(looksLike(freshImage.color, eng::hsvToRgb(6.9f / 360, 0.5f, 1, 0.75f)));
}

TEST_F(Motion, ShineRaysTurnTwelveDegreesASecondEitherWay) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "right");
        anim_winshine& rays = inactiveWith<anim_winshine>("Rays");
        rays.bl_left = left;
        rays.transform().setLocalEulerAngles({0, 0, 30});
        rays.gameObject().setActive(true);
        frames(60 * 5);
        const float expected = 30 + (left ? -60.0f : 60.0f);
        EXPECT_TRUE(
            eng::approxEqual(rays.transform().localRotation(), eng::fromEuler({0, 0, expected})));
    }
}

}  // namespace
}  // namespace ruzar::test
