/*
 * Holds the built-in ball patterns of every stage to the game's limits and pins down how their
 * text is parsed. The first two tests run each stage's sources through parsePattern and judge the
 * resulting cells and ball count. The last two feed it small handmade grids, one to fix where
 * cells land and one to fix the wording of its error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/patterns/ball_patterns.h"
#include "game/ground/stage_layout.h"

namespace {

using ruzar::CellKind;

TEST(BallPatterns, EveryStageHasEightOrMoreValidPatternsWithinTheBallLimits) {
    for (int stage = 0; stage < ruzar::kPatternStages; ++stage) {
        const auto sources = ruzar::patternSources(stage);
        EXPECT_GE(sources.size(), 8u) << "stage " << stage;
        std::set<std::string> names;
        // The widest stage the index can be played on bounds the pattern's width.
        const float halfTrack = ruzar::stageWidth(stage) / 2;
        for (const auto& source : sources) {
            const auto p = ruzar::parsePattern(source);
            // A repeated name makes insert return false; the set is new for each stage, so two
            // stages may share a name.
            EXPECT_TRUE(names.insert(p.name).second) << p.name;
            EXPECT_GE(p.ballCount, 20) << p.name;
            EXPECT_LE(p.ballCount, 150) << p.name;
            // Hazards are measured too, as cells holds them beside the balls. A stage 48 wide
            // would give a halfTrack of 24, so x must stay within 21 of the centre.
            for (const auto& c : p.cells) EXPECT_LT(std::fabs(c.x), halfTrack - 3.0f) << p.name;
        }
    }
}

TEST(BallPatterns, FromTheSecondStageOnAtLeastHalfThePatternsCarryHazards) {
    for (int stage = 0; stage < ruzar::kPatternStages; ++stage) {
        size_t withHazards = 0;
        const auto sources = ruzar::patternSources(stage);
        for (const auto& source : sources) {
            const auto p = ruzar::parsePattern(source);
            // Hazards are in cells but not in ballCount, so a surplus means at least one; the
            // comparison adds 1 or 0.
            withHazards += p.cells.size() > static_cast<size_t>(p.ballCount);
        }
        // The first stage of every level stays a clean start.
        if (stage == 0)
            EXPECT_EQ(withHazards, 0u);
        else
            EXPECT_GE(withHazards * 2, sources.size()) << "stage " << stage;
    }
}

TEST(BallPatterns, GridIsCentredAndItsFirstRowIsFarthest) {
    // The dots take up a place but yield no cell, so nine characters give four cells, two of them
    // balls.
    const ruzar::PatternSource source{"t", "\no.1\n...\nB.o\n"};
    const auto p = ruzar::parsePattern(source);
    ASSERT_EQ(p.cells.size(), 4u);
    EXPECT_EQ(p.ballCount, 2);
    EXPECT_EQ(p.cells[0].kind, CellKind::Ball);
    EXPECT_FLOAT_EQ(p.cells[0].x, -ruzar::kSpacingX);
    EXPECT_FLOAT_EQ(p.cells[0].z, ruzar::kSpacingZ);
    EXPECT_EQ(p.cells[1].kind, CellKind::Enemy1);
    EXPECT_FLOAT_EQ(p.cells[1].x, ruzar::kSpacingX);
    EXPECT_EQ(p.cells[2].kind, CellKind::Barrel);
    EXPECT_FLOAT_EQ(p.cells[2].z, -ruzar::kSpacingZ);
}

TEST(BallPatterns, UnknownCellNamesPatternRowAndColumn) {
    const ruzar::PatternSource source{"oops", "\noo\no#\n"};
    try {
        ruzar::parsePattern(source);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        // Row and column count from 1, and the newline that opens the text is not a row.
        EXPECT_STREQ(e.what(), "ball pattern 'oops': unknown cell '#' at row 2, column 2");
    }
}

}  // namespace
