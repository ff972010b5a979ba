// Each beach in play, drawn offscreen: no two share more than half their colours.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/offscreen_shot.h"
#include "app/start_level.h"

namespace ruzar {
namespace {

// 8 steps a channel: colours a player tells apart at a glance fall in different bins.
constexpr int kSteps = 8;
using Histogram = std::array<double, kSteps * kSteps * kSteps>;

Histogram histogram(const Image& image) {
    Histogram h{};
    const size_t pixels = image.rgb.size() / 3;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = &image.rgb[i * 3];
        const int bin =
            (p[0] * kSteps / 256 * kSteps + p[1] * kSteps / 256) * kSteps + p[2] * kSteps / 256;
        h[static_cast<size_t>(bin)] += 1.0 / static_cast<double>(pixels);
    }
    return h;
}

// The share of two pictures' pixels that could be paired with a pixel of the same bin.
double shared(const Histogram& a, const Histogram& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::min(a[i], b[i]);
    return sum;
}

TEST(BeachLook, NoTwoBeachesShareMoreThanHalfTheirColoursInPlay) {
    constexpr int kBeaches = 6;
    std::array<Histogram, kBeaches> seen{};
    const std::filesystem::path dir = test::freshDataDir();
    for (int beach = 0; beach < kBeaches; ++beach) {
        const std::string name = "beach-" + std::to_string(beach);
        Options options;
        options.screenshot = (dir / (name + ".png")).string();
        options.dataDir = (dir / name).string();
        // The first level of the beach, as `--level` sets it.
        ASSERT_EQ(setStartLevel(options.dataDir, beach * 5 + 1), "");
        options.bot = true;
        options.seed = 3;
        options.seedGiven = true;
        options.frames = 150;  // driving through the first stage
        options.width = 360;
        options.height = 640;
        const Image shot = render(options);
        ASSERT_EQ(shot.width, 360) << name;
        seen[static_cast<size_t>(beach)] = histogram(shot);
    }
    for (int a = 0; a < kBeaches; ++a)
        for (int b = a + 1; b < kBeaches; ++b)
            EXPECT_LE(shared(seen[static_cast<size_t>(a)], seen[static_cast<size_t>(b)]), 0.5)
                << "beaches " << a << " and " << b;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ruzar
