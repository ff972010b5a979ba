#include "engine/render/ui_flat_runs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

// Two triangles covering the screen rectangle `corner`..`corner + size` with the whole texture.
void addQuad(std::vector<UiVertex>& out, Vec2 corner, Vec2 size, Color color) {
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        out.push_back({Vec3(corner + uv * size, 0), uv, color});
}

TEST(UiFlatRuns, TrianglesOfOneColourShareARunAndMixedOnesRunApart) {
    const Color red{1, 0, 0, 1}, faded{1, 0, 0, 0.5f}, blue{0, 0, 1, 1};
    std::vector<UiVertex> v;
    addQuad(v, {0, 0}, {8, 8}, red);
    addQuad(v, {10, 0}, {8, 8}, red);
    addQuad(v, {20, 0}, {8, 8}, faded);  // the alpha is part of the colour
    addQuad(v, {30, 0}, {8, 8}, blue);
    v[v.size() - 1].color = red;                     // a gradient: its triangle is not flat
    std::vector<UiRun> runs{{0, 99, std::nullopt}};  // replaced, not added to
    flatColourRuns(v, runs);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[0].count, 12u);
    EXPECT_EQ(runs[0].flat, red);
    EXPECT_EQ(runs[1].flat, faded);
    EXPECT_EQ(runs[2].first, 18u);
    EXPECT_EQ(runs[2].flat, blue);
    EXPECT_EQ(runs[3].first, 21u);
    EXPECT_EQ(runs[3].count, 3u);
    EXPECT_FALSE(runs[3].flat);
    flatColourRuns({}, runs);
    EXPECT_TRUE(runs.empty());
}

TEST(UiFlatRuns, TexelsPerPixelIsTheLargerStepAlongEitherScreenAxis) {
    const Color white{1, 1, 1, 1};
    struct Case {
        const char* what;
        Vec2 size;  // of a quad showing a 64 x 32 texture
        float want;
    };
    for (const Case& c :
         {Case{"its own size", {64, 32}, 1.0f}, Case{"half its size", {32, 16}, 2.0f},
          Case{"squeezed across only", {16, 32}, 4.0f}, Case{"twice its size", {128, 64}, 0.5f}}) {
        std::vector<UiVertex> v;
        addQuad(v, {5, 7}, c.size, white);
        EXPECT_NEAR(largestTexelsPerPixel(v, 64, 32), c.want, 1e-4f) << c.what;
    }

    std::vector<UiVertex> turned;  // its own size, turned by 45 degrees: still one texel a pixel
    addQuad(turned, {0, 0}, {64, 64}, white);
    const float c = std::cos(0.785398f), s = std::sin(0.785398f);
    for (UiVertex& vertex : turned)
        vertex.position = Vec3(c * vertex.position.x - s * vertex.position.y,
                               s * vertex.position.x + c * vertex.position.y, 0);
    EXPECT_NEAR(largestTexelsPerPixel(turned, 64, 64), 1.0f, 1e-3f);

    std::vector<UiVertex> flat;  // a triangle with no area spans nothing
    addQuad(flat, {0, 0}, {64, 0}, white);
    EXPECT_EQ(largestTexelsPerPixel(flat, 64, 64), 0.0f);
}

}  // namespace
}  // namespace eng
