// What the profile derives from the level number: stages, beach, enemy budget, ball mesh; and
// the difficulty counter that follows the results.
#include <gmock/gmock.h>

#include "engine/render/render_world.h"
#include "game_fixture.h"

namespace ruzar::test {
namespace {

using ProfileRules = GameTest;
using ProfileEnemies = LaunchState;
using ProfileDifficulty = LaunchState;
using ProfileBallMesh = LaunchState;

// Takes the hue in degrees and passes it on as a fraction of a full turn: 225 becomes 0.625, which
// at full saturation and value gives the blue (0, 0.25, 1).
eng::Color hsv(float hueDegrees, float s, float v) {
    return eng::hsvToRgb(hueDegrees / 360.0f, s, v);
}

// The rows sit around the steps of both rules. Stages go from 2 to 3 at level 2, to 4 at level 4
// and to 5 at level 7, where they stay. The beach changes every five levels and wraps after six:
// level 29 gives 29 / 5 = 5, level 30 gives 6, which wraps to 0, and level 500 gives 100, which
// leaves 4.
TEST_F(ProfileRules, TheLoadedLevelSetsTheStagesAndTheBeach) {
    const struct {
        int level, stages, environment;
        eng::Color water, fog;
    } cases[] = {
        {0, 2, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {1, 2, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {2, 3, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {3, 3, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {4, 4, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {5, 4, 1, hsv(230, 1, 1), hsv(25, 0.175f, 1)},
        {6, 4, 1, hsv(230, 1, 1), hsv(25, 0.175f, 1)},
        {7, 5, 1, hsv(230, 1, 1), hsv(25, 0.175f, 1)},
        {12, 5, 2, hsv(160, 1, 0.25f), hsv(60, 0.175f, 1)},
        {29, 5, 5, hsv(205, 1, 0.375f), hsv(280, 0.175f, 1)},
        {30, 5, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {64, 5, 0, hsv(225, 1, 1), hsv(180, 0.175f, 1)},
        {500, 5, 4, hsv(200, 0.25f, 0.375f), hsv(160, 0.25f, 1)},
    };
    for (const auto& c : cases) {
        // The level goes in through the save file, because loading the game scene replaces the
        // values in memory with the stored ones.
        writeSave({c.level, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
        startGame();
        EXPECT_EQ(scr_Perm::i_stages, c.stages) << "level " << c.level;
        EXPECT_EQ(scr_Perm::environment, c.environment) << "level " << c.level;
        EXPECT_EQ(scr_Perm::c_water, c.water) << "level " << c.level;
        EXPECT_EQ(render.settings.fogColor, c.fog) << "level " << c.level;
        // The level's cups get one slot per stage, and the track materials the beach colours.
        EXPECT_EQ(scr_Game::scr_cup.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(game().mat_water->color, c.water) << "level " << c.level;
        EXPECT_EQ(game().mat_bridge->color, scr_Perm::c_bridge) << "level " << c.level;
    }
}

// The loads build on each other and their order matters: the profile's statics are not reset in
// between, so a colour that a beach leaves unset keeps its earlier value.
TEST_F(ProfileRules, BeachColoursMatchTheirRgbValues) {
    writeSave({0, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    startGame();
    EXPECT_EQ(scr_Perm::c_water, (eng::Color{0, 0.25f, 1, 1}));
    EXPECT_EQ(scr_Perm::c_ground, (eng::Color{0, 0, 0, 0}));  // the first beaches set none

    // Level 24 is the last one of beach 4 (24 / 5), whose marking and bridge are plain greys.
    writeSave({24, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    startGame();
    EXPECT_EQ(scr_Perm::c_markierung, (eng::Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(scr_Perm::c_bridge, (eng::Color{0.375f, 0.375f, 0.375f, 1}));

    // Only the last beach sets a ground colour, which then stays for the beaches after it.
    writeSave({25, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    startGame();
    const eng::Color ground = hsv(205, 0.75f, 1);
    EXPECT_EQ(scr_Perm::c_ground, ground);
    // Level 30 wraps round to beach 0, which sets no ground colour, so the one from level 25 must
    // survive the load and reach the ground material too.
    writeSave({30, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    startGame();
    EXPECT_EQ(scr_Perm::c_ground, ground);
    EXPECT_EQ(game().mat_ground->color, ground);
}

// No scene is loaded here: the statics that CalculateEnemies reads are set by hand. The budget is
// the level divided by five, rounded down. The kinds go by bands of five levels above the offset:
// one kind each in the first three bands, then the pairs, then all three from 30 on. With level 24
// and offset 10 the budget is 24 / 5 = 4, while the distance of 14 falls in the third band,
// Enemy3.
TEST_F(ProfileEnemies, TheLevelSetsTheBudgetAndTheKinds) {
    using Kinds = std::vector<std::string>;
    const struct {
        int level, offset, enemies;
        Kinds kinds;
    } cases[] = {
        {1, 0, 0, {"Enemy1"}},
        {4, 0, 0, {"Enemy1"}},
        {5, 0, 1, {"Enemy2"}},
        {9, 0, 1, {"Enemy2"}},
        {10, 0, 2, {"Enemy3"}},
        {15, 0, 3, {"Enemy1", "Enemy2"}},
        {20, 0, 4, {"Enemy1", "Enemy3"}},
        {29, 0, 5, {"Enemy2", "Enemy3"}},
        {30, 0, 6, {"Enemy1", "Enemy2", "Enemy3"}},
        {100, 0, 20, {"Enemy1", "Enemy2", "Enemy3"}},
        // The bands count from the offset; the budget from the level itself.
        {12, 10, 2, {"Enemy1"}},
        {24, 10, 4, {"Enemy3"}},
    };
    for (const auto& c : cases) {
        scr_Perm::i_level = c.level;
        scr_Perm::i_levelabstand = c.offset;
        scr_Perm::type = {"Enemy1", "Enemy2", "Enemy3"};  // left by an earlier level
        scr_Perm::CalculateEnemies();
        EXPECT_EQ(scr_Perm::i_enemies, c.enemies) << "level " << c.level;
        EXPECT_EQ(scr_Perm::type, c.kinds) << "level " << c.level;
        // Each stage of the level fills it anew: no repeats.
        scr_Perm::CalculateEnemies();
        EXPECT_EQ(scr_Perm::type, c.kinds) << "level " << c.level;
    }
}

// The pairs cover a level equal to the offset and one below it. The old budget of 7 must drop to
// 0, and the list holds Enemy2 because the first band would put Enemy1 there, so a rewritten list
// would show.
TEST_F(ProfileEnemies, NoEnemiesUpToTheOffsetAndTheKindsStayAsTheyAre) {
    for (const auto& [level, offset] : {std::pair{0, 0}, std::pair{10, 10}, std::pair{3, 10}}) {
        scr_Perm::i_level = level;
        scr_Perm::i_levelabstand = offset;
        scr_Perm::i_enemies = 7;
        scr_Perm::type = {"Enemy2"};
        scr_Perm::CalculateEnemies();
        EXPECT_EQ(scr_Perm::i_enemies, 0);
        EXPECT_EQ(scr_Perm::type, std::vector<std::string>{"Enemy2"});
    }
}

// SetDifficulty moves the counter by one without a bound, so a win at 10 stores 11 and a loss at 0
// stores -1. GetDifficulty then brings the stored value itself back into 0 to 10.
TEST_F(ProfileDifficulty, MovesFreelyAndIsBoundedWhenARunIsSetUp) {
    const struct {
        int before;
        bool win;
        int stored, nextRun;
    } cases[] = {
        {0, true, 1, 1}, {4, false, 3, 3}, {10, true, 11, 10}, {0, false, -1, 0}, {9, true, 10, 10},
    };
    for (const auto& c : cases) {
        scr_Perm::difficulty = c.before;
        scr_Perm::SetDifficulty(c.win);
        EXPECT_EQ(scr_Perm::difficulty, c.stored);
        scr_Perm::GetDifficulty();
        EXPECT_EQ(scr_Perm::difficulty, c.nextRun);
    }
}

// The mesh index is the remainder of the level divided by five: 7 gives 2 and 33 gives 3.
TEST_F(ProfileBallMesh, ChangesEveryLevelAndRepeatsEveryFive) {
    for (const auto& [level, mesh] : {std::pair{0, 0}, {4, 4}, {7, 2}, {10, 0}, {33, 3}}) {
        scr_Perm::i_level = level;
        EXPECT_EQ(scr_Perm::CheckMesh(), mesh) << "level " << level;
    }
}

}  // namespace
}  // namespace ruzar::test
