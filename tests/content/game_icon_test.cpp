#include "content/icons/game_icon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/textures/classic_paint.h"
#include "content/textures/colours.h"

namespace ruzar {
namespace {

eng::Color pixel(const std::vector<eng::Color>& pixels, int size, float fx, float fy) {
    const int x = static_cast<int>(fx * size), y = static_cast<int>(fy * size);
    return pixels[static_cast<size_t>(y) * size + x];
}

bool isClassicYellow(eng::Color c) {
    const eng::Color yellow = hex(kClassicYellow);
    // The tub is lit from above: a shade of the livery's yellow, the same hue.
    const float k = c.r / yellow.r;
    return k > 0.8f && k < 1.15f && std::fabs(c.g - yellow.g * k) < 0.03f &&
           std::fabs(c.b - yellow.b * k) < 0.03f && c.a == 1;
}

// Launchers ask for 16 px to 512 px, the page for 192 and 512: every size shows the machine in
// the middle, a tile keeps its corners clear and a full-bleed icon leaves no pixel uncovered.
TEST(GameIcon, EverySizeShowsTheMachineInItsShape) {
    for (const int size : {16, 24, 32, 48, 192, 512}) {
        SCOPED_TRACE(size);
        const auto tile = paintGameIcon(size, IconShape::Tile).finished();
        ASSERT_EQ(tile.size(), static_cast<size_t>(size) * size);
        EXPECT_EQ(pixel(tile, size, 0, 0).a, 0);
        EXPECT_EQ(pixel(tile, size, 0.99f, 0.99f).a, 0);
        EXPECT_EQ(pixel(tile, size, 0.5f, 0.08f).a, 1);  // the sea reaches the tile's edges
        EXPECT_TRUE(isClassicYellow(pixel(tile, size, 0.5f, 0.6f)));

        const auto bleed = paintGameIcon(size, IconShape::FullBleed).finished();
        for (const eng::Color& c : bleed) ASSERT_EQ(c.a, 1);
        EXPECT_TRUE(isClassicYellow(pixel(bleed, size, 0.5f, 0.57f)));
    }
}

// A mask keeps only the central circle of 80 % of the width: the machine, drawn over the
// beach in the outline colour, stays inside it, so the full-bleed icon's rim is beach alone.
TEST(GameIcon, FullBleedKeepsTheMachineInsideTheSafeCircle) {
    constexpr int kSize = 192;
    const auto bleed = paintGameIcon(kSize, IconShape::FullBleed).finished();
    const auto beachOnly = [](eng::Color c) {
        // The sea, the foam and the sand are all light or blue; the machine's ink and tyres are
        // dark and grey, its yellow far from the sea's blue and brighter than the sand.
        return c.b > 0.55f || (c.r > 0.85f && c.g > 0.7f && c.b > 0.45f);
    };
    int ringPixels = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            // The balls on the sand may reach past the circle; the machine stands above them.
            if (std::hypot(dx, dy) < 0.42f * kSize || dy > 0.2f * kSize) continue;
            ++ringPixels;
            ASSERT_TRUE(beachOnly(bleed[static_cast<size_t>(y) * kSize + x]))
                << "machine at " << x << "," << y;
        }
    EXPECT_GT(ringPixels, 1000);
}

}  // namespace
}  // namespace ruzar
