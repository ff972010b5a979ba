/*
 * Checks the painted textures by reading their pixels back, mostly from the shared set that
 * gameTextures() returns. One group of tests covers what a texture needs to be usable: size,
 * unique name, repeatable painting, seamless wrapping and transparent edges. Another covers what
 * tells textures apart: palettes by beach, trees by season, house walls by colour. The seam tests
 * rest on a chain of helpers, where channel reads one byte, lineDifference averages a pair of
 * lines and expectSeamless compares the wrap with the steps inside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/textures/effect_textures.h"
#include "content/textures/livery_textures.h"
#include "content/textures/object_palette.h"
#include "content/textures/textures.h"
#include "content/textures/track_textures.h"

namespace {

using Texture = eng::Texture;

// The list is written out by hand, so a texture added to GameTextures goes unchecked until it is
// added here too. The pointers are borrowed from the set, which must outlive the result.
std::vector<const Texture*> allTextures(const ruzar::GameTextures& t) {
    std::vector<const Texture*> out = {
        t.water.get(),    t.woodPlanks.get(), t.marking.get(), t.bonusLineGround.get(),
        t.t_normal.get(), t.t_orange.get(),   t.t_dark.get(),  t.t_pink.get(),
        t.t_ice.get(),    t.t_blue.get(),     t.crystal.get(), t.blobShadow.get(),
        t.softDot.get()};
    for (const auto* set : {&t.txt_red, &t.txt_orange, &t.txt_yellow, &t.txt_lila})
        for (const auto& x : *set) out.push_back(x.get());
    for (const auto* set : {&t.txt_baum1, &t.txt_baum2, &t.txt_baum3})
        for (const auto& x : *set) out.push_back(x.get());
    for (const auto& x : t.liveries) out.push_back(x.get());
    for (const auto& x : t.sands) out.push_back(x.get());
    return out;
}

// The cast is only there to call pixel on a const texture; nothing is written. Returning int lets
// callers subtract two channels without wrapping below zero.
int channel(const Texture& t, int x, int y, int c) {
    return const_cast<Texture&>(t).pixel(x, y)[c];
}

// Mean difference of RGB between column a and column b (or rows, when `rows`).
double lineDifference(const Texture& t, int a, int b, bool rows) {
    double sum = 0;
    // A row is walked across the width and a column down the height, so n is the length of the
    // lines being compared.
    const int n = rows ? t.width : t.height;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(rows ? channel(t, i, a, c) - channel(t, i, b, c)
                                 : channel(t, a, i, c) - channel(t, b, i, c));
    // The mean is per channel on the 0 to 255 scale: lines that differ by 6 in red alone give 2.
    return sum / (n * 3);
}

// A tiling texture must not change across its wrap more than it changes between any two
// neighbouring lines inside: columns x0 .. x1 and all rows, wrapping both ways.
void expectSeamless(const Texture& t, int x0, int x1, const std::string& what) {
    // The steepest step between neighbours sets the allowance, so a busy texture may have a
    // stronger seam than a smooth one. If the steepest step is 5, the wrap from x1 back to x0 may
    // reach 7.
    double inside = 0;
    for (int x = x0; x < x1; ++x) inside = std::max(inside, lineDifference(t, x, x + 1, false));
    EXPECT_LE(lineDifference(t, x1, x0, false), inside + 2) << what << ": seam between columns";
    double insideRows = 0;
    // Rows are compared over the full width, even when x0 and x1 pick out only part of the
    // columns.
    for (int y = 0; y + 1 < t.height; ++y)
        insideRows = std::max(insideRows, lineDifference(t, y, y + 1, true));
    EXPECT_LE(lineDifference(t, t.height - 1, 0, true), insideRows + 2)
        << what << ": seam between rows";
}

TEST(GameTextures, EveryTextureIsSizedNamedOnceAndNotFlat) {
    const auto textures = allTextures(ruzar::gameTextures());
    std::set<std::string> names;
    for (const Texture* t : textures) {
        SCOPED_TRACE(t->name());
        ASSERT_GT(t->width, 0);
        ASSERT_EQ(t->pixels().size(), static_cast<size_t>(t->width) * t->height * 4);
        // Power-of-two sides keep mipmapped tiling exact.
        EXPECT_EQ(t->width & (t->width - 1), 0);
        // Subtracting 1 flips the lowest set bit and those below it, so only a power of two leaves
        // nothing in common: 64 & 63 is 0, but 48 & 47 is 32.
        EXPECT_EQ(t->height & (t->height - 1), 0);
        // The four bytes of a pixel are packed into one key, so the set counts distinct colours
        // with alpha included; a flat texture would give just one.
        std::set<uint32_t> colours;
        for (size_t i = 0; i < t->pixels().size(); i += 4)
            colours.insert(t->pixels()[i] << 24 | t->pixels()[i + 1] << 16 |
                           t->pixels()[i + 2] << 8 | t->pixels()[i + 3]);
        EXPECT_GE(colours.size(), 2u);
        EXPECT_TRUE(names.insert(t->name()).second) << "two textures are called " << t->name();
    }
}

TEST(GameTextures, ThePaintersDrawTheSamePixelsEveryTime) {
    // Painters for sand, houses, trees and liveries are each sampled once. The enum value doubles
    // as the index into the sands and liveries arrays, so reordering either side alone breaks the
    // match.
    EXPECT_EQ(ruzar::makeSandTexture(ruzar::Sand::Snow)->pixels(),
              ruzar::gameTextures().sands[static_cast<size_t>(ruzar::Sand::Snow)]->pixels());
    EXPECT_EQ(ruzar::makeHouseTextures(ruzar::HouseColour::Lila)[1]->pixels(),
              ruzar::gameTextures().txt_lila[1]->pixels());
    EXPECT_EQ(ruzar::makeTreeTextures(ruzar::TreeMaterial::Needles)[4]->pixels(),
              ruzar::gameTextures().txt_baum1[4]->pixels());
    EXPECT_EQ(ruzar::makeLiveryTexture(ruzar::Skin::Zebra)->pixels(),
              ruzar::gameTextures().liveries[static_cast<size_t>(ruzar::Skin::Zebra)]->pixels());
}

TEST(GameTextures, TilingTexturesHaveNoSeams) {
    const auto& t = ruzar::gameTextures();
    std::vector<const Texture*> tiling = {t.water.get(), t.woodPlanks.get(), t.marking.get(),
                                          t.bonusLineGround.get()};
    for (const auto& x : t.sands) tiling.push_back(x.get());
    // Only the first two textures of each house set have to tile; any others are left out.
    for (const auto* set : {&t.txt_red, &t.txt_orange, &t.txt_yellow, &t.txt_lila}) {
        tiling.push_back((*set)[0].get());
        tiling.push_back((*set)[1].get());
    }
    for (const auto* set : {&t.txt_baum1, &t.txt_baum2})
        for (const auto& x : *set) tiling.push_back(x.get());
    for (const Texture* x : tiling) {
        EXPECT_TRUE(x->repeat) << x->name();
        expectSeamless(*x, 0, x->width - 1, x->name());
    }
    // The wood texture tiles each half on its own: bark, then forest floor.
    for (const auto& wood : t.txt_baum3) {
        // For a wood texture 128 wide the halves are columns 0 to 63 and 64 to 127. The step from
        // 63 to 64 is never compared, since bark and floor are meant to differ there.
        const int half = wood->width / 2;
        expectSeamless(*wood, 0, half - 1, wood->name() + " bark");
        expectSeamless(*wood, half, wood->width - 1, wood->name() + " floor");
    }
}

TEST(GameTextures, PaletteCellsAreFlatAndFoundWhereModelsLook) {
    const auto& t = ruzar::gameTextures();
    std::set<std::vector<uint8_t>> palettes;
    for (const Texture* p : {t.t_normal.get(), t.t_orange.get(), t.t_dark.get(), t.t_pink.get(),
                             t.t_ice.get(), t.t_blue.get()}) {
        SCOPED_TRACE(p->name());
        EXPECT_FALSE(p->smooth) << "filtering would blend neighbouring cells";
        std::set<uint32_t> swatches;
        for (int s = 0; s < ruzar::kSwatchCount; ++s) {
            // The UV has to point at the middle of the swatch's cell, because the square checked
            // below is laid out around it.
            const eng::Vec2 uv = ruzar::swatchUv(static_cast<ruzar::Swatch>(s));
            const int cx = static_cast<int>(uv.x * p->width),
                      cy = static_cast<int>(uv.y * p->height);
            // With a cell 8 wide and its centre at 12, the loops cover 8 to 15. A UV off the
            // centre would push the square into a neighbouring cell and fail the comparison.
            const int x0 = cx - ruzar::kPaletteCell / 2, y0 = cy - ruzar::kPaletteCell / 2;
            for (int y = y0; y < y0 + ruzar::kPaletteCell; ++y)
                for (int x = x0; x < x0 + ruzar::kPaletteCell; ++x)
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(channel(*p, x, y, c), channel(*p, cx, cy, c)) << "swatch " << s;
            // Alpha is left out of the key, so two swatches that differ only in transparency count
            // as alike.
            swatches.insert(channel(*p, cx, cy, 0) << 16 | channel(*p, cx, cy, 1) << 8 |
                            channel(*p, cx, cy, 2));
        }
        EXPECT_EQ(swatches.size(), static_cast<size_t>(ruzar::kSwatchCount))
            << "two swatches look alike";
        // Whole pixel arrays are the set's elements, so two identical palettes collapse into one
        // and the count falls below six.
        palettes.insert(p->pixels());
    }
    EXPECT_EQ(palettes.size(), 6u) << "each beach needs its own palette";
}

// The swatches that cover the most of the scenery (the islands' sand, paint, cream and leaves)
// differ from beach to beach by far more than a shade: each beach reads as its own place.
TEST(GameTextures, EveryBeachPaintsItsSceneryItsOwnWay) {
    const auto& t = ruzar::gameTextures();
    const Texture* palettes[] = {t.t_normal.get(), t.t_orange.get(), t.t_dark.get(),
                                 t.t_pink.get(),   t.t_ice.get(),    t.t_blue.get()};
    // Gives the colour at the swatch's UV as RGB from 0 to 1, so the distance between black and
    // white is about 1.73.
    const auto colour = [](const Texture& p, ruzar::Swatch s) {
        const eng::Vec2 uv = ruzar::swatchUv(s);
        const int x = static_cast<int>(uv.x * p.width), y = static_cast<int>(uv.y * p.height);
        return eng::Vec3(channel(p, x, y, 0), channel(p, x, y, 1), channel(p, x, y, 2)) / 255.0f;
    };
    // Starting b after a visits each pair of palettes once, 15 pairs for the six.
    for (size_t a = 0; a < std::size(palettes); ++a)
        for (size_t b = a + 1; b < std::size(palettes); ++b) {
            float distance = 0;
            // Dividing each term by 4 makes the sum a mean over the four swatches. One swatch
            // differing by 0.4 with the other three equal gives only 0.1 and fails.
            for (const ruzar::Swatch s : {ruzar::Swatch::Sand, ruzar::Swatch::White,
                                          ruzar::Swatch::Cream, ruzar::Swatch::Leaf})
                distance += glm::length(colour(*palettes[a], s) - colour(*palettes[b], s)) / 4;
            EXPECT_GT(distance, 0.15f) << palettes[a]->name() << " and " << palettes[b]->name();
        }
}

TEST(GameTextures, SeasonsAndSetsDiffer) {
    const auto& t = ruzar::gameTextures();
    // Textures are compared within one tree set only; the same picture in two different sets would
    // pass.
    for (const auto* set : {&t.txt_baum1, &t.txt_baum2, &t.txt_baum3}) {
        std::set<std::vector<uint8_t>> seasons;
        for (const auto& x : *set) seasons.insert(x->pixels());
        EXPECT_EQ(seasons.size(), set->size()) << (*set)[0]->name();
    }
    // The first texture stands for its house set here, so the other textures may be shared between
    // colours.
    std::set<std::vector<uint8_t>> walls;
    for (const auto* set : {&t.txt_red, &t.txt_orange, &t.txt_yellow, &t.txt_lila})
        walls.insert((*set)[0]->pixels());
    EXPECT_EQ(walls.size(), 4u);
}

TEST(GameTextures, SoftShapesFadeToNothingAtTheirEdges) {
    for (const auto& tex : {ruzar::makeBlobShadowTexture(), ruzar::makeSoftDotTexture()}) {
        SCOPED_TRACE(tex->name());
        EXPECT_FALSE(tex->repeat);
        const int w = tex->width, h = tex->height;
        // Index 3 is alpha: the centre must be nearly opaque, while the corners and the middles of
        // the top and left edges must be fully clear, or the square outline of the texture would
        // show.
        EXPECT_GT(channel(*tex, w / 2, h / 2, 3), 230);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1},
                            std::pair{w - 1, h - 1}, std::pair{w / 2, 0}, std::pair{0, h / 2}})
            EXPECT_EQ(channel(*tex, x, y, 3), 0) << x << "," << y;
    }
}

TEST(GameTextures, LiveryBandsAreSymmetricUpTheBody) {
    // Rows are averaged: bands must match at v and 1 - v, whichever way up a renderer samples.
    for (const auto& livery : ruzar::gameTextures().liveries) {
        const Texture& t = *livery;
        // Half the rows are enough because each is paired with its mirror: at a height of 256, row
        // 0 meets 255 and row 127 meets 128.
        for (int y = 0; y < t.height / 2; ++y) {
            for (int c = 0; c < 3; ++c) {
                double top = 0, bottom = 0;
                for (int x = 0; x < t.width; ++x) {
                    top += channel(t, x, y, c);
                    bottom += channel(t, x, t.height - 1 - y, c);
                }
                // Averaging lets a pattern sit at different places along the two rows; what must
                // agree, within 24 of 255, is each channel's mean.
                EXPECT_NEAR(top / t.width, bottom / t.width, 24.0) << t.name() << " row " << y;
            }
        }
    }
}

}  // namespace
