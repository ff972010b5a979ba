/*
 * Evaluates gradients at chosen times and compares the results with colours worked out by hand.
 * The first test blends between keys and steps past both ends; the second covers the cases with
 * nothing to blend, no keys and one key.
 */
#include "engine/render/gradient.h"

#include <gtest/gtest.h>

namespace {

TEST(Gradient, BlendsColourAndAlphaKeysEachOnTheirOwnTimes) {
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Keys given out of order; alpha keys at other times than the colour keys.
    const eng::Gradient g({{blue, 1.0f}, {red, 0.0f}}, {{0.0f, 0.5f}, {1.0f, 0.25f}});
    struct Case {
        float time;
        eng::Color expected;
    };
    // At 0.375 the colour is 0.375 of the way from red to blue, while alpha is halfway between its
    // own keys at 0.25 and 0.5 and so is 0.5.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},  // before the first keys: held
        {0.0f, {1, 0, 0, 1}},
        {0.25f, {0.75f, 0, 0.25f, 1}},
        {0.375f, {0.625f, 0, 0.375f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}},
        {2.0f, {0, 0, 1, 0}},  // after the last keys: held
    };
    for (const Case& c : cases) {
        const eng::Color got = g.evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.time;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.time;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << c.time;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.time;
    }
}

TEST(Gradient, WithoutKeysIsOpaqueWhiteAndOneKeyHoldsEverywhere) {
    EXPECT_EQ(eng::Gradient().evaluate(0.3f), (eng::Color{1, 1, 1, 1}));
    // The colour key's own alpha of 1 gives way to the alpha key's 0.15.
    const eng::Gradient one({{{0.2f, 0.4f, 0.6f, 1}, 0.7f}}, {{0.15f, 0.0f}});
    EXPECT_EQ(one.evaluate(0.0f), (eng::Color{0.2f, 0.4f, 0.6f, 0.15f}));
    EXPECT_EQ(one.evaluate(1.0f), (eng::Color{0.2f, 0.4f, 0.6f, 0.15f}));
}

}  // namespace
