/*
 * Checks the vector, rotation, colour and random helpers against numbers that can be worked out by
 * hand. Game loops move a value until it equals its target, so several tests ask for an exact
 * landing and bound the number of steps. The random tests use fixed seeds, which makes their
 * statistical limits repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace {

TEST(Maths, MoveTowardsLandsExactlyOnTheTarget) {
    eng::Vec3 v{1, 1, 1};
    const eng::Vec3 target{1.5f, 1.5f, 1.5f};
    int steps = 0;
    // The limit of 1000 ends the loop if the value does not arrive.
    while (!eng::approxEqual(v, target) && steps < 1000) {
        v = eng::moveTowards(v, target, 6.0f / 60.0f);
        ++steps;
    }
    EXPECT_EQ(v, target);  // exactly, not merely within tolerance
    // Eight steps cover 0.8 of the distance; the ninth is longer than the rest and must be cut to
    // it.
    EXPECT_EQ(steps, 9);   // 0.866 units at 0.1 per step
    // The distance is 5, so one unit along the way is (3, 4, 0) / 5.
    EXPECT_EQ(eng::moveTowards(eng::Vec3(0), eng::Vec3(3, 4, 0), 1.0f), eng::Vec3(0.6f, 0.8f, 0));
    // A step larger than the distance stops at the target.
    EXPECT_EQ(eng::moveTowards(2.0f, 5.0f, 10.0f), 5.0f);
}

TEST(Maths, VectorEqualityIsSquaredDistanceBelowOneTenBillionth) {
    // 9e-6 squared is 8.1e-11, just below the limit of 1e-10; 2e-5 squared is 4e-10, above it.
    EXPECT_TRUE(eng::approxEqual(eng::Vec3(1, 0, 0), eng::Vec3(1 + 9e-6f, 0, 0)));
    EXPECT_FALSE(eng::approxEqual(eng::Vec3(1, 0, 0), eng::Vec3(1 + 2e-5f, 0, 0)));
}

TEST(Maths, RotateTowardsStepsAtMostTheGivenAngleThenLands) {
    const eng::Quat closed = eng::fromEuler({0, 0, 0});
    const eng::Quat open = eng::fromEuler({0, -90, 90});
    eng::Quat q = closed;
    int frames = 0;
    // Uses exact inequality, so a rotation that merely came close would run into the limit.
    while (q != open && frames < 1000) {
        const eng::Quat next = eng::rotateTowards(q, open, 3.0f);
        EXPECT_LE(eng::angleBetween(q, next), 3.0f + 1e-3f);
        q = next;
        ++frames;
    }
    EXPECT_TRUE(eng::approxEqual(q, open));
    // 120 / 3 = 40 steps. Rounding may leave a sliver that takes one more.
    EXPECT_GE(frames, 40);  // the angle between them is 120 degrees
    EXPECT_LE(frames, 41);
}

TEST(Maths, EulerAnglesApplyZThenXThenYAndRoundTrip) {
    // z first: a 90-degree z turn takes x to y; then a 90-degree y turn leaves y alone.
    const eng::Vec3 v = eng::fromEuler({0, 90, 90}) * eng::Vec3(1, 0, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    EXPECT_NEAR(v.z, 0, 1e-6);

    const eng::Vec3 cases[] = {{0, 0, 0},    {10, 20, 30}, {-7.5f, 0, 0}, {0, 180, 0},
                               {0, 270, 90}, {80, 300, 5}, {350, 10, 200}};
    for (const eng::Vec3 e : cases) {
        const eng::Quat q = eng::fromEuler(e);
        const eng::Vec3 back = eng::toEuler(q);
        // Different triples can describe the same rotation, so the rotations are compared and not
        // the angles.
        EXPECT_TRUE(eng::approxEqual(eng::fromEuler(back), q)) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            // Results lie in [0, 360): a negative angle comes back from the top, as -7.5 does as
            // 352.5 below.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    EXPECT_TRUE(
        eng::approxEqual(eng::toEuler(eng::fromEuler({-7.5f, 0, 0})), eng::Vec3(352.5f, 0, 0)));
}

TEST(Maths, HsvToRgbTable) {
    struct Case {
        float h, s, v;
        eng::Color rgb;
    };
    // Hue is a fraction of a full turn. 225 / 360 * 6 = 3.75 lies in the fourth sixth, where blue
    // is full and green has fallen to 1 - 0.75 = 0.25. Without saturation the hue has no effect,
    // and a hue of 1 wraps round to red.
    const Case cases[] = {
        {0.0f, 0.75f, 1.0f, {1, 0.25f, 0.25f, 1}},
        {225.0f / 360, 1, 1, {0, 0.25f, 1, 1}},
        {205.0f / 360, 0, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
        {0.30555555f, 0.75f, 1, {0.375f, 1, 0.25f, 1}},
        {0.44444445f, 1, 0.5f, {0, 0.5f, 1.0f / 3, 1}},
        {0.8333333f, 1, 1, {1, 0, 1, 1}},
        {1.0f, 1, 1, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const eng::Color got = eng::hsvToRgb(c.h, c.s, c.v);
        EXPECT_NEAR(got.r, c.rgb.r, 1e-5) << c.h;
        EXPECT_NEAR(got.g, c.rgb.g, 1e-5) << c.h;
        EXPECT_NEAR(got.b, c.rgb.b, 1e-5) << c.h;
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    eng::Random random(42);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) ints.insert(random.range(25, 51));
    // 25 to 50 are 26 values. With 2000 draws each is expected about 77 times, so a missing one
    // points to a wrong range.
    EXPECT_EQ(ints.size(), 26u);
    EXPECT_EQ(*ints.begin(), 25);
    EXPECT_EQ(*ints.rbegin(), 50);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.range(3, 3), 3);
    EXPECT_EQ(random.range(5, 2), 5);

    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float f = random.range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // About 20 of the 200000 draws should fall this close to each end. Hitting an end exactly is
    // not required.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        // One difference is enough, since single draws may coincide. The operator does not
        // short-circuit, so c moves on in step with the others.
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
