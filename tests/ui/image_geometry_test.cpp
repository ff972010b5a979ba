#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"

namespace eng::test {
namespace {

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [](Vec2 o, Vec2 u, Vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool covered(const std::vector<UiLocalVertex>& tris, Vec2 p) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        if (inTriangle(p, tris[i].position, tris[i + 1].position, tris[i + 2].position))
            return true;
    return false;
}

// Over a grid of points of a 200 x 100 rectangle, the fan covers exactly the points whose
// direction from the centre lies within the swept angle, clockwise from twelve o'clock.
TEST(RadialFill, CoversTheSweptSectorClockwiseFromTheTop) {
    const Vec2 rectMin(-50, 20), size(200, 100), centre = rectMin + size * 0.5f;
    const Vec4 uv(0.25f, 0.5f, 0.75f, 1.0f);
    for (float fill : {0.0f, 0.1f, 0.25f, 0.375f, 0.5f, 0.8f, 0.99f, 1.0f}) {
        std::vector<UiLocalVertex> tris;
        appendRadialFill(rectMin, size, uv, fill, tris);
        EXPECT_EQ(tris.size() % 3, 0u);
        int mismatches = 0;
        for (float x = rectMin.x + 1.3f; x < rectMin.x + size.x; x += 4.1f)
            for (float y = rectMin.y + 0.7f; y < rectMin.y + size.y; y += 3.7f) {
                const Vec2 d = Vec2(x, y) - centre;
                float angle = std::atan2(d.x, d.y);  // clockwise from up
                if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
                const float edge = angle - fill * 2 * std::numbers::pi_v<float>;
                if (std::abs(edge) < 0.02f) continue;  // too close to the sweep's edge to call
                if (covered(tris, {x, y}) != (edge < 0)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "fill " << fill;
        for (const UiLocalVertex& v : tris) {
            // Texture coordinates follow the position: u left to right, v top to bottom.
            const Vec2 t = (v.position - rectMin) / size;
            EXPECT_NEAR(v.uv.x, 0.25f + 0.5f * t.x, 1e-5f);
            EXPECT_NEAR(v.uv.y, 1.0f - 0.5f * t.y, 1e-5f);
        }
    }
}

TEST(SlicedImage, KeepsBordersAndShrinksThemWhenTheRectangleIsSmaller) {
    auto texture = std::make_shared<Texture>("panel", 100, 100);
    Image image;
    image.type = Image::Type::Sliced;
    image.sprite = std::make_shared<Sprite>("panel", texture, Vec4(0, 0, 1, 1),
                                            Vec4(20, 10, 30, 40));  // left, bottom, right, top
    image.sliceScale = 0.5f;

    struct Case {
        Vec2 size;
        float left, right, bottom;  // drawn border sizes
        size_t quads;
    };
    const Case cases[] = {
        {{300, 200}, 10, 15, 5, 9},
        {{10, 200}, 4, 6, 5, 6},  // narrower than both borders: shrunk, no middle column
    };
    for (const Case& c : cases) {
        std::vector<UiLocalVertex> tris;
        appendImageGeometry(image, {0, 0}, c.size, tris);
        ASSERT_EQ(tris.size(), c.quads * 6);
        const size_t n = tris.size();
        // The bottom left quad comes first: it spans the left and bottom borders and maps to
        // the sprite's bottom left corner region.
        const Vec2 cornerMax = tris[2].position;
        EXPECT_NEAR(cornerMax.x, c.left, 1e-4f);
        EXPECT_NEAR(cornerMax.y, c.bottom, 1e-4f);
        EXPECT_NEAR(tris[2].uv.x, 0.2f, 1e-5f);
        EXPECT_NEAR(tris[2].uv.y, 0.9f, 1e-5f);
        // The top right quad comes last.
        EXPECT_NEAR(tris[n - 1].position.x, c.size.x - c.right, 1e-4f);  // its top left
        EXPECT_EQ(tris[n - 4].position, c.size);                         // its top right
        EXPECT_EQ(tris[n - 4].uv, Vec2(1, 0));
    }
}

}  // namespace
}  // namespace eng::test
