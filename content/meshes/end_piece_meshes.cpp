/*
 * Models the three platforms that can end a stage, each as one palette-painted mesh. makeEndPiece
 * picks a builder, which lays the floor, raises its own arch at kArchZ, adds the shared cannons
 * and flag-lined sides, and then sets out props of its theme. Builders only append to the mesh
 * they are given, and they place things in the same frame: x across the track, z along it, y = 0
 * the floor's surface. The finished mesh is normalised at the end and returned with the result of
 * that step.
 */
#include "content/meshes/end_piece_meshes.h"

#include <cmath>
#include <numbers>

#include "content/meshes/beach_items.h"
#include "content/meshes/model_kit.h"
#include "content/meshes/tree_models.h"

namespace ruzar {

namespace {

using eng::Vec3;

constexpr float kWidth = 64, kLength = 60;
// Works out at z = -18, 12 in from the near edge of a floor that runs from -30 to 30.
constexpr float kArchZ = -kLength / 2 + 12;  // the arch greets the machine as it arrives
constexpr Swatch kParty[] = {Swatch::Red,  Swatch::Yellow, Swatch::Blue,
                             Swatch::Pink, Swatch::Green,  Swatch::Purple};

void put(eng::Mesh& m, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where, Swatch s) {
    eng::appendMesh(m, *part, where, swatch(s));
}

// The slab is 1 thick and centred at y = -0.5, which puts its top at y = 0, where the props stand.
void floor(eng::Mesh& m, Swatch surface) {
    put(m, eng::makeBevelledBox({kWidth, 1.0f, kLength}, 0.3f), at({0, -0.5f, 0}), surface);
}

// Flag poles down both long sides with bunting strung between them.
void dressSides(eng::Mesh& m) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kWidth / 2 - 1.5f);
        Vec3 previous{};
        for (int i = 0; i < 7; ++i) {
            // Seven poles run from z = -26 to 26, about 8.7 apart. The right side starts three
            // colours further on, so facing poles differ: red on the left meets pink on the right.
            const float z = -kLength / 2 + 4 + static_cast<float>(i) * (kLength - 8) / 6;
            addFlag(m, at({x, 0, z}), 6.0f, kParty[(i + (side > 0 ? 3 : 0)) % 6]);
            const Vec3 top(x, 5.2f, z);
            // The first pole has no predecessor, so seven poles carry six strings. They are tied
            // at 5.2, below the pole tops at 6.
            if (i > 0) addBunting(m, previous, top, 6);
            previous = top;
        }
    }
}

// Confetti cannons at the arch's feet, aimed up and inwards.
void cannons(eng::Mesh& m, float halfSpan) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 foot(side * (halfSpan + 3), 0, kArchZ - 3);
        put(m, eng::makeBevelledBox({1.6f, 0.8f, 1.6f}, 0.15f), at(foot + Vec3(0, 0.4f, 0)),
            Swatch::Purple);
        // A positive turn about z tips the barrel's top towards -x, so multiplying by side leans
        // both barrels towards the middle.
        put(m, eng::makeCylinder(0.45f, 0.6f, 2.2f, 8),
            at(foot + Vec3(0, 1.8f, 0), {0, 0, side * 25}), Swatch::Pink);
    }
}

void beach(eng::Mesh& m) {
    floor(m, Swatch::Sand);
    // A half ring of balloons over the track.
    constexpr float kRadius = 17;
    constexpr int kBalloons = 30;
    for (int i = 0; i < kBalloons; ++i) {
        // Dividing by kBalloons - 1 puts the first and last balloons at exactly 0 and 180 degrees,
        // one at each foot. Neighbours sit about 1.84 apart, less than their 2.3 width, so the
        // ring has no gaps.
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / (kBalloons - 1);
        const Vec3 p(std::cos(a) * kRadius, std::sin(a) * kRadius + 0.8f, kArchZ);
        put(m, eng::makeIcosphere(1.15f, 0), at(p, {0, 0, 0}, {1, 1.15f, 1}), kParty[i % 6]);
    }
    // The sign hangs on the -z side of the balloons, facing the arriving machine. Its red strips
    // are slightly wider and thicker than the white board, so they stand proud of it and cover its
    // top and bottom edges.
    put(m, eng::makeBevelledBox({12, 2.4f, 0.4f}, 0.15f), at({0, kRadius - 2.2f, kArchZ - 0.8f}),
        Swatch::White);
    put(m, eng::makeBevelledBox({12.2f, 0.5f, 0.45f}, 0.1f), at({0, kRadius - 1.2f, kArchZ - 0.8f}),
        Swatch::Red);
    put(m, eng::makeBevelledBox({12.2f, 0.5f, 0.45f}, 0.1f), at({0, kRadius - 3.2f, kArchZ - 0.8f}),
        Swatch::Red);
    cannons(m, kRadius);
    dressSides(m);
    // Palms in the far corners and a trophy on its podium beside the track.
    const eng::Paint leaf = swatch(Swatch::Leaf), bark = swatch(Swatch::Bark);
    for (float side : {-1.0f, 1.0f})
        for (float z : {4.0f, 22.0f})
            addPalm({&m, leaf, &m, leaf, &m, bark}, at({side * 26, 0, z}, {0, side * 40 + z, 0}), 9,
                    14);
    const Vec3 podium(-20, 0, 16);
    // The podium stacks without gaps: the blue step ends at 1.2, the white one at 2.2, and the cup
    // starts there.
    put(m, eng::makeBevelledBox({5, 1.2f, 5}, 0.2f), at(podium + Vec3(0, 0.6f, 0)), Swatch::Blue);
    put(m, eng::makeBevelledBox({3.6f, 1.0f, 3.6f}, 0.2f), at(podium + Vec3(0, 1.7f, 0)),
        Swatch::White);
    // The last point drops to 3.3 on the axis, below the rim at 3.6, which leaves a shallow hollow
    // in the cup.
    const std::vector<eng::Vec2> cup = {{0, 0},       {1.1f, 0},    {1.1f, 0.3f}, {0.35f, 0.6f},
                                        {0.3f, 1.5f}, {1.3f, 2.4f}, {1.5f, 3.6f}, {0, 3.3f}};
    put(m, eng::makeLathe(cup, 10), at(podium + Vec3(0, 2.2f, 0)), Swatch::Yellow);
    addBeachBall(m, at({18, 0, 10}), 1.2f);
    addBeachBall(m, at({23, 0, -4}), 0.9f);
}

void boardwalk(eng::Mesh& m) {
    floor(m, Swatch::Wood);
    // Two striped posts and a beam with a banner.
    constexpr float kHalf = 16;
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 6; ++i)
            put(m, eng::makeBevelledBox({1.4f, 2.0f, 1.4f}, 0.12f),
                at({side * kHalf, 1.0f + 2.0f * static_cast<float>(i), kArchZ}),
                i % 2 == 0 ? Swatch::Red : Swatch::White);
        // The posts end at y = 12 and the ball's underside is at 11.8, so it sits slightly sunk
        // into the top block.
        put(m, eng::makeIcosphere(1.0f, 1, true), at({side * kHalf, 12.8f, kArchZ}),
            Swatch::Yellow);
    }
    // The extra 1.4 is one post's width, so the beam reaches the outer faces of both posts.
    put(m, eng::makeBevelledBox({2 * kHalf + 1.4f, 1.2f, 1.2f}, 0.15f), at({0, 11.2f, kArchZ}),
        Swatch::Blue);
    put(m, eng::makeBevelledBox({14, 2.6f, 0.3f}, 0.12f), at({0, 9.2f, kArchZ - 0.4f}),
        Swatch::Yellow);
    cannons(m, kHalf);
    dressSides(m);
    // Kiosks with striped awnings on both sides.
    for (float side : {-1.0f, 1.0f}) {
        // The z values also choose the awning colours below. Taken modulo 6, 2 and 18 give blue
        // and red on the left; adding 1 gives pink and yellow on the right, so the four kiosks
        // differ. Six stripes of 0.9 cover 5.4, the depth of the roof.
        for (float z : {2.0f, 18.0f}) {
            const Vec3 base(side * 24, 0, z);
            put(m, eng::makeBevelledBox({6, 3.2f, 5}, 0.2f), at(base + Vec3(0, 1.6f, 0)),
                Swatch::Cream);
            put(m, eng::makeBevelledBox({6.4f, 0.3f, 5.4f}, 0.1f), at(base + Vec3(0, 4.6f, 0)),
                Swatch::White);
            // The awning slopes down from the kiosk's front towards the track, in stripes.
            for (int i = 0; i < 6; ++i)
                put(m, eng::makeBox({2.4f, 0.12f, 0.9f}),
                    at(base + Vec3(-side * 3.9f, 3.55f, -2.25f + 0.9f * static_cast<float>(i)),
                       {0, 0, side * 22}),
                    i % 2 == 0 ? kParty[(static_cast<int>(z) + (side > 0 ? 1 : 0)) % 6]
                               : Swatch::White);
            addFlag(m, at(base + Vec3(0, 4.75f, 0)), 2.5f, Swatch::Red);
        }
    }
}

void clearing(eng::Mesh& m) {
    floor(m, Swatch::LeafDark);
    // A log arch with a garland of leaves and berries.
    constexpr float kHalf = 15;
    for (float side : {-1.0f, 1.0f})
        put(m, eng::makeCylinder(0.9f, 0.75f, 12, 8, true, true), at({side * kHalf, 6, kArchZ}),
            Swatch::Bark);
    // The log is turned to lie along x and overhangs each upright's centre by 1.5. Its underside
    // at 11.55 is below the uprights' tops at 12, so the joints overlap.
    put(m, eng::makeCylinder(0.75f, 0.75f, 2 * kHalf + 3, 8, true, true),
        at({0, 12.3f, kArchZ}, {0, 0, 90}), Swatch::Bark);
    for (int i = 0; i <= 20; ++i) {
        const float x = -kHalf + 2 * kHalf * static_cast<float>(i) / 20;
        // A parabola: no sag at the uprights, where x is 15 either way, and the full 2 at x = 0,
        // where the garland hangs at 9.4.
        const float sag = 2.0f * (1 - std::pow(x / kHalf, 2.0f));
        put(m, eng::makeIcosphere(0.75f, 0, true), at({x, 11.4f - sag, kArchZ - 0.8f}),
            i % 2 == 0 ? Swatch::Leaf : Swatch::Green);
        // Berries hang at i = 2, 6, 10, 14 and 18, which keeps them symmetrical about the middle
        // and off both ends.
        if (i % 4 == 2)
            put(m, eng::makeBevelledBox({0.6f, 0.8f, 0.6f}, 0.15f),
                at({x, 10.0f - sag, kArchZ - 0.8f}), Swatch::Orange);
    }
    put(m, eng::makeBevelledBox({12, 2.4f, 0.3f}, 0.12f), at({0, 14.6f, kArchZ}), Swatch::Cream);
    cannons(m, kHalf);
    dressSides(m);
    // Pines around the clearing.
    const eng::Paint needles = swatch(Swatch::LeafDark), leaf = swatch(Swatch::Leaf),
                     bark = swatch(Swatch::Bark);
    // The three parts of a tree go to the same mesh with different paints, so the piece stays a
    // single mesh.
    const TreeTarget trees{&m, needles, &m, leaf, &m, bark};
    // Five pines a side, at z = -10, -1, 8, 17 and 26. The remainder staggers them to x = 24, 25,
    // 26, 27 and 24; adding 30 keeps the value given to fmod positive.
    for (float side : {-1.0f, 1.0f})
        for (float z = -10; z <= 26; z += 9)
            addPine(trees, at({side * (24 + std::fmod(z + 30, 4.0f)), 0, z}), 9);
}

}  // namespace

// The enum value indexes kNames, so the names must keep the enum's order. A new kind needs a name
// here and a case below, or its model stays empty.
ScenePiece makeEndPiece(EndPieceKind kind) {
    constexpr const char* kNames[kEndPieceKinds] = {"end_beach", "end_boardwalk", "end_forest"};
    auto m = newModel(kNames[static_cast<size_t>(kind)]);
    switch (kind) {
        case EndPieceKind::Beach:
            beach(*m);
            break;
        case EndPieceKind::Boardwalk:
            boardwalk(*m);
            break;
        case EndPieceKind::Forest:
            clearing(*m);
            break;
    }
    // This has to follow the switch, since it works on the finished geometry; only the last of the
    // three axis flags is set.
    return {m, normaliseAxes({m.get()}, false, false, true)};
}

}  // namespace ruzar
