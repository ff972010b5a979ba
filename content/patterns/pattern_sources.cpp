// The ball patterns, authored as text grids: one grid per pattern, the first row farthest down
// the track (as the player sees it from behind the machine). Legend:
//   o  a ball
//   1  an enemy of kind "Enemy1"; 2 and 3 likewise
//   B  an explosive barrel
//   .  nothing
// Columns are kSpacingX apart and rows kSpacingZ; each grid is centred on its stage.
#include "content/patterns/ball_patterns.h"

namespace ruzar {

namespace {

// These grids hold only balls, with no enemies or barrels. None is wider than seven columns, so x
// stays within 3 * 1.9 = 5.7 of the centre. Rows and columns of dots count towards the size that
// is centred: the single dotted row at the top of "heart" has no counterpart at the bottom, so its
// shapes sit half a row, 1.1 units, nearer than they would without it. In "lines" the dotted rows
// double the distance between ball rows to 4.4.
const PatternSource kStage0[] = {
    {"block", R"(
ooooo
ooooo
ooooo
ooooo
ooooo
ooooo
)"},
    {"lines", R"(
ooooooo
.......
ooooooo
.......
ooooooo
.......
ooooooo
.......
ooooooo
.......
ooooooo
)"},
    {"zigzag", R"(
oo.....
.oo....
..oo...
...oo..
....oo.
.....oo
....oo.
...oo..
..oo...
.oo....
oo.....
.oo....
..oo...
...oo..
....oo.
.....oo
)"},
    {"arc", R"(
..ooo..
..ooo..
oo...oo
oo...oo
o.....o
o.....o
o.....o
o.....o
)"},
    {"heart", R"(
.......
.ooooo.
ooooooo
ooooooo
.ooooo.
..ooo..
...o...
.......
.ooooo.
ooooooo
ooooooo
.ooooo.
..ooo..
...o...
)"},
    {"diamond", R"(
...o...
..ooo..
.ooooo.
ooooooo
.ooooo.
..ooo..
...o...
.......
...o...
..ooo..
.ooooo.
ooooooo
.ooooo.
..ooo..
...o...
)"},
    {"letters RA", R"(
oooo.
o...o
o...o
oooo.
o.o..
o..o.
o...o
.....
.ooo.
o...o
o...o
ooooo
o...o
o...o
o...o
)"},
    {"columns", R"(
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
o.o.o.o
)"},
};

// The only enemy kind used here is 1, once each in "wave", "arrow" and "letters ZOO". An enemy
// takes the place of a ball and is left out of the ball count, so the first row of "wave" adds one
// ball, not two. The widest grids have nine columns, reaching 7.6 to either side. "letters ZOO" is
// the longest: three letters of seven rows and two spacers make 23 rows, so z runs from 24.2 to
// -24.2.
const PatternSource kStage1[] = {
    {"double block", R"(
oooooo
oooooo
oooooo
oooooo
oooooo
oooooo
oooooo
)"},
    {"wave", R"(
...o1...
....oo..
......oo
......oo
......oo
....oo..
...oo...
..oo....
oo......
oo......
oo......
..oo....
...oo...
....oo..
......oo
......oo
......oo
.....oo.
)"},
    {"ring", R"(
.........
..ooooo..
.oo...oo.
.o.....o.
.o.....o.
.o.....o.
.oo...oo.
..ooooo..
.........
)"},
    {"checker", R"(
o.o.o.o.
.o.o.o.o
o.o.o.o.
.o.o.o.o
o.o.o.o.
.o.o.o.o
o.o.o.o.
.o.o.o.o
o.o.o.o.
.o.o.o.o
o.o.o.o.
)"},
    {"arrow", R"(
...1...
..ooo..
.ooooo.
ooooooo
..ooo..
..ooo..
..ooo..
..ooo..
...o...
..ooo..
.ooooo.
ooooooo
..ooo..
..ooo..
..ooo..
..ooo..
)"},
    {"cross", R"(
...ooo...
...ooo...
...ooo...
ooooooooo
ooooooooo
ooooooooo
...ooo...
...ooo...
...ooo...
)"},
    {"letters ZOO", R"(
ooooo
....o
...o.
..1..
.o...
o....
ooooo
.....
.ooo.
o...o
o...o
o...o
o...o
o...o
.ooo.
.....
.ooo.
o...o
o...o
o...o
o...o
o...o
.ooo.
)"},
    {"triangle", R"(
....o....
...ooo...
..ooooo..
.ooooooo.
ooooooooo
....o....
...ooo...
..ooooo..
.ooooooo.
ooooooooo
)"},
};

// Enemy kinds 2 and 3 and the barrel come in with this set. "big block" has 9 * 9 = 81 cells, two
// of them enemies, which leaves 79 balls. In "diamond" an enemy forms the far tip at z = 11 and a
// barrel the near tip at z = -11, both at x = 0. The names "diamond" and "lines" also occur in the
// first set; they stay distinct because a template's name includes its stage. The widest grids
// have eleven columns and reach 9.5 to either side.
const PatternSource kStage2[] = {
    {"big block", R"(
oooo12ooo
ooooooooo
ooooooooo
ooooooooo
ooooooooo
ooooooooo
ooooooooo
ooooooooo
ooooooooo
)"},
    {"big heart", R"(
...........
..ooo.ooo..
.ooooooooo.
.ooooooooo.
ooooooooooo
.ooooooooo.
.ooooooooo.
..ooooooo..
..ooooooo..
....ooo....
.....o.....
)"},
    {"wide zigzag", R"(
ooo.......
.ooo......
..ooo.....
...ooo....
....ooo...
.....ooo..
......ooo.
.......ooo
......ooo.
.....ooo..
....oo3...
...ooo....
..ooo.....
.ooo......
ooo.......
.ooo......
..ooo.....
...ooo....
....ooo...
.....ooo..
......ooo.
.......ooo
)"},
    {"double arc", R"(
...oooo...
.oooooooo.
ooo....ooo
oo......oo
o........o
o........o
o........o
o........o
..........
...oooo...
.oooooooo.
ooo....ooo
oo......oo
o........o
o........o
o........o
o........o
)"},
    {"letters SUV", R"(
..oooooooo
oo........
oo........
..oooooo..
........oo
........oo
oooooooo..
..........
oo......oo
oo......oo
oo......oo
oo......oo
oo......oo
oo......oo
..oooooo..
..........
oo......oo
oo......oo
oo......oo
oo......oo
..oo..oo..
..oo..oo..
....oo....
)"},
    {"diamond", R"(
.....2.....
....ooo....
...ooooo...
..ooooooo..
.ooooooooo.
ooooooooooo
.ooooooooo.
..ooooooo..
...ooooo...
....ooo....
.....B.....
)"},
    {"lines", R"(
oooooooooo
...1....3.
oooooooooo
..........
oooooooooo
..........
oooooooooo
..........
oooooooooo
..........
oooooooooo
..........
oooooooooo
..........
oooooooooo
..........
oooooooooo
)"},
    {"ring and dot", R"(
...........
...ooooo...
..oo...oo..
.oo.....oo.
.o...o...o.
.o..ooo..o.
.o...o...o.
.oo.....oo.
..oo...oo..
...ooooo...
...........
)"},
};

// Grids grow to 15 columns here, reaching 7 * 1.9 = 13.3 to either side, so a wider one needs
// checking against the track's width. "letters HOLA" is the longest: four letters of seven rows
// and three spacers make 31 rows, from z = 33 to -33. Enemies can stand apart from the balls, as
// in "cross", where 2 and 3 are at x = -9.5 and 9.5, beside the upright arm.
const PatternSource kStage3[] = {
    {"wall", R"(
ooo1ooooo2oo
oooooooooooo
oooooooooooo
oooooooooooo
oooooooooooo
oooooooooooo
oooooooooooo
oooooooooooo
oooooooooooo
)"},
    {"checker", R"(
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
.o.o.o.o.o.o
o.o.o.o.o.o.
)"},
    {"two hearts", R"(
...............
.ooooo...ooooo.
ooooooo.ooooooo
ooooooo.ooooooo
.ooooo...ooooo.
..ooo.....ooo..
...o.......o...
.........
.ooo.ooo.
.ooooooo.
ooooooooo
.ooooooo.
.ooooooo.
..ooooo..
...ooo...
....o....
)"},
    {"wave pair", R"(
..oo......oo..
...oo......oo.
....oo......oo
....oo......oo
....oo......oo
...oo..B...oo.
...oo......oo.
..oo......oo..
.oo......oo...
oo......oo....
oo......oo....
oo......oo....
.oo......oo...
..oo......oo..
...oo......oo.
...oo..3...oo.
....oo......oo
....oo......oo
....oo......oo
...oo......oo.
)"},
    {"letters HOLA", R"(
oo......oo
oo......oo
oo......oo
oooooooooo
oo......oo
oo......oo
oo......oo
..........
..oooooo..
oo......oo
oo......oo
oo......oo
oo......oo
oo......oo
..oooooo..
..........
oo........
oo........
oo........
oo........
oo........
oo........
oooooooooo
..........
..oooooo..
oo......oo
oo......oo
oooooooooo
oo......oo
oo......oo
oo......oo
)"},
    {"arrow", R"(
......1......
.....ooo.....
....ooooo....
...ooooooo...
..ooooooooo..
.ooooooooooo.
ooooooooooooo
.....ooo.....
.....ooo.....
.....oBo.....
.....ooo.....
.....ooo.....
.....ooo.....
.....ooo.....
)"},
    {"cross", R"(
....oooo.....
.2..oooo...3.
....oooo.....
....oooo.....
ooooooooooooo
ooooooooooooo
ooooooooooooo
ooooooooooooo
....oooo.....
....oooo.....
....oooo.....
....oooo.....
....oooo.....
)"},
    {"triangle", R"(
......o......
.....ooo.....
....ooooo....
...ooooooo...
..ooooooooo..
.ooooooooooo.
ooooooooooooo
......o......
.....ooo.....
....ooooo....
...ooooooo...
..ooooooooo..
.ooooooooooo.
ooooooooooooo
)"},
};

// The last set also serves later stages, so its patterns are the ones that keep coming back. Width
// still peaks at 15 columns. In "big ring" the barrel is at the exact centre and the enemy one row
// nearer, at z = -2.2. "grid" has a ball row every third line, 6.6 units apart, and ends in two
// dotted rows; these count as depth, so its ball rows run from z = 22 to -17.6 instead of being
// centred.
const PatternSource kStage4[] = {
    {"big wall", R"(
oooo1ooooo3ooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
oooooooooooooo
)"},
    {"big ring", R"(
...............
....ooooooo....
...ooooooooo...
..ooo.....ooo..
.ooo.......ooo.
.oo.........oo.
.oo.........oo.
.oo....B....oo.
.oo....2....oo.
.oo.........oo.
.ooo.......ooo.
..ooo.....ooo..
...ooooooooo...
....ooooooo....
...............
)"},
    {"big diamond", R"(
.......o.......
......ooo......
.....ooooo.....
....ooooooo....
...ooooooooo...
..ooooooooooo..
.ooooooooooooo.
ooooooooooooooo
.ooooooooooooo.
..ooooooooooo..
...ooooooooo...
....ooooooo....
.....ooooo.....
......ooo......
.......o.......
)"},
    {"triple zigzag", R"(
oo1o........2.
.oooo.........
..oooo........
...oooo.......
....oooo......
.....oooo.....
......oooo....
.......oooo...
........oooo..
.........oooo.
..........oooo
.......B.oooo.
........oooo..
.......oooo...
......oooo....
.....oooo.....
....oooo......
...oooo.......
..oooo........
.oooo.........
oooo..........
.oooo.........
..oooo........
...oooo.......
)"},
    {"letters WOW", R"(
oo......oo
oo......oo
oo......oo
oo..oo..oo
oo..oo..oo
oooo..oooo
oo......oo
..........
..oooooo..
oo......oo
oo......oo
oo......oo
oo......oo
oo......oo
..oooooo..
..........
oo......oo
oo......oo
oo......oo
oo..oo..oo
oo..oo..oo
oooo..oooo
oo......oo
)"},
    {"big heart", R"(
...............
...............
..ooooo.ooooo..
.ooooooooooooo.
.ooooooooooooo.
.ooooooooooooo.
.ooooooooooooo.
.ooooooooooooo.
.ooooooooooooo.
..ooooooooooo..
..ooooooooooo..
...ooooooooo...
....ooooooo....
......ooo......
.......o.......
)"},
    {"lanes", R"(
3.o.o.o.o.o.o1
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
o.o.o.o.o.o.o.
)"},
    {"grid", R"(
oooooooooooooo
.......B......
..............
oooooooooooooo
....2.........
..............
oooooooooooooo
..............
..............
oooooooooooooo
..............
..............
oooooooooooooo
..............
..............
oooooooooooooo
..............
..............
oooooooooooooo
..............
..............
)"},
};
}  // namespace

// The index is zero-based while template names count from 1, so index 2 gives the patterns named
// "Pattern 3 ...". The span views arrays that live as long as the program, so callers may keep it.
// Its length comes from the array, so a pattern added to a set is included without updating a
// count.
std::span<const PatternSource> patternSources(int stageIndex) {
    switch (stageIndex) {
        case 0:
            return kStage0;
        case 1:
            return kStage1;
        case 2:
            return kStage2;
        case 3:
            return kStage3;
        // Index 4 and anything outside 0..3 end up here, so index 7 gets the last set too, and so
        // would a negative one.
        default:
            return kStage4;
    }
}

}  // namespace ruzar
