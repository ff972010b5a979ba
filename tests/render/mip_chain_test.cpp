/*
 * Checks the chain of ever smaller copies of a texture, both built whole and updated after some
 * rows have changed. The levels leave out the texture itself: levels()[0] is already half its
 * size. An update is judged against two references, a fresh build for the pixels and a copy of the
 * old levels for the rows it did not report.
 */
#include "engine/render/mip_chain.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using eng::MipLevel;
using eng::RowSpan;

TEST(MipChain, EachLevelHalvesTheOneBeforeDownToOnePixelWithRoundedMeans) {
    eng::Texture texture("t", 5, 2);  // odd width: the last column is left out
    const uint8_t values[2][5] = {{0, 10, 100, 200, 255}, {1, 2, 50, 51, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) texture.setPixel(x, y, values[y][x], 0, 255, values[y][x]);
    eng::MipChain chain;
    chain.build(texture);
    ASSERT_EQ(chain.levels().size(), 2u);
    const MipLevel& first = chain.levels()[0];
    EXPECT_EQ(first.width, 2);
    EXPECT_EQ(first.height, 1);
    // The red of the first pixel is the mean of 0, 10, 1 and 2, 3.25, so 3; the second is 401 / 4
    // = 100.25, so 100. The next level averages 3 and 100 to 51.5, which rounds up to 52.
    EXPECT_EQ(first.pixels, (std::vector<uint8_t>{3, 0, 255, 3, 100, 0, 255, 100}));
    EXPECT_EQ(chain.levels()[1].pixels, (std::vector<uint8_t>{52, 0, 255, 52}));
}

// After rows of the texture change, every level is as a fresh build would make it, and only the
// rows reported as redone differ from before.
TEST(MipChain, AnUpdateOfSomeRowsRedoesExactlyTheRowsTheyReach) {
    struct Case {
        int width, height;
        RowSpan rows;
    };
    // Spans leave out their end, so {5, 6} is row 5 alone. The sizes include odd ones and a
    // texture one pixel wide, where halving has no full pairs.
    for (const Case& c : {Case{16, 16, {5, 6}}, Case{16, 16, {0, 16}}, Case{64, 32, {31, 32}},
                          Case{13, 7, {6, 7}}, Case{13, 7, {1, 4}}, Case{1, 9, {2, 8}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " rows " << c.rows.begin
                                        << ".." << c.rows.end);
        // A fixed seed, so a failing case fails the same way on every run.
        std::mt19937 random(7);
        eng::Texture texture("t", c.width, c.height);
        for (uint8_t& byte : texture.pixels()) byte = static_cast<uint8_t>(random());
        eng::MipChain chain;
        chain.build(texture);
        // A copy, not a reference, because update() changes the levels in place.
        const std::vector<MipLevel> before = chain.levels();
        for (int y = c.rows.begin; y < c.rows.end; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int i = 0; i < 4; ++i) texture.pixel(x, y)[i] = static_cast<uint8_t>(random());

        const std::vector<RowSpan> redone = chain.update(texture, c.rows);
        eng::MipChain fresh;
        fresh.build(texture);
        ASSERT_EQ(redone.size(), fresh.levels().size());
        for (size_t level = 0; level < redone.size(); ++level) {
            const MipLevel& got = chain.levels()[level];
            EXPECT_EQ(got.pixels, fresh.levels()[level].pixels) << "level " << level + 1;
            const size_t rowBytes = static_cast<size_t>(got.width) * 4;
            for (int y = 0; y < got.height; ++y) {
                // Reported rows were compared with the fresh build above; each remaining row must
                // still hold its old bytes.
                if (y >= redone[level].begin && y < redone[level].end) continue;
                EXPECT_TRUE(std::equal(got.pixels.begin() + y * rowBytes,
                                       got.pixels.begin() + (y + 1) * rowBytes,
                                       before[level].pixels.begin() + y * rowBytes))
                    << "level " << level + 1 << " row " << y << " changed but was not reported";
            }
        }
    }
}

}  // namespace
