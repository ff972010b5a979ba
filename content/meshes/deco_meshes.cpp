#include "content/meshes/deco_meshes.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/meshes/beach_items.h"
#include "content/meshes/floaty_meshes.h"
#include "content/meshes/model_kit.h"
#include "content/meshes/tree_models.h"
#include "content/textures/noise.h"

namespace ruzar {

namespace {

using eng::Vec3;

constexpr Swatch kCloth[] = {Swatch::Red,  Swatch::Blue,   Swatch::Yellow, Swatch::Pink,
                             Swatch::Teal, Swatch::Orange, Swatch::Purple, Swatch::Green};

struct Island {
    float x, z, rx, rz;
};

// What a set prefers to put on its islands, as weights of parasol, towel, ball, chair,
// castle, palm.
struct SetRecipe {
    uint32_t seed;
    float weights[6];
};

constexpr SetRecipe kRecipes[kDecoSets] = {
    {401, {3, 3, 1, 1, 0.5f, 1}},  // parasols and towels
    {402, {1, 1, 3, 0.5f, 1, 3}},  // palms and beach balls
    {403, {2, 1, 1, 3, 2, 1}},     // deckchairs and sandcastles
};

// Props are drawn larger than life so they read beside a machine seven units wide.
constexpr float kPropScale = 2.2f;

void placeProp(eng::Mesh& m, Scatter& rnd, const SetRecipe& recipe, const eng::Mat4& spot) {
    const eng::Mat4 where = spot * at({0, 0, 0}, {0, 0, 0}, eng::Vec3(kPropScale));
    float total = 0;
    for (float w : recipe.weights) total += w;
    float pick = rnd.range(0, total);
    int kind = 0;
    while (kind < 5 && pick >= recipe.weights[kind]) pick -= recipe.weights[kind++];
    const Swatch a = kCloth[rnd.index(8)], b = kCloth[rnd.index(8)];
    switch (kind) {
        case 0:
            addParasol(m, where, a);
            break;
        case 1:
            addTowel(m, where, a, b == a ? Swatch::White : b);
            break;
        case 2:
            addBeachBall(m, where, rnd.range(0.35f, 0.55f));
            break;
        case 3:
            addDeckchair(m, where, a);
            break;
        case 4:
            addSandcastle(m, where);
            break;
        default: {
            const eng::Paint leaf = swatch(Swatch::Leaf), bark = swatch(Swatch::Bark);
            addPalm({&m, leaf, &m, leaf, &m, bark}, spot, rnd.range(9.0f, 11.0f), rnd.range(8, 22));
        }
    }
}

constexpr float kRail = 0.4f;        // the rail's outer face beyond the track's edge
constexpr float kFloatyRoom = 3.5f;  // kept free along the track on either side of a floaty
constexpr float kStageHalf = 95.0f;  // islands keep within the stage's ground, short of the cup
constexpr float kFrondReach = 4.0f;  // how far a palm's fronds may reach past its island

struct Span {
    float lo, hi;
};

// The islands of one side (-1 or +1), end to end along the track with water between, each its
// own size and distance from the rail, none over a span that must stay free.
std::vector<Island> islandsAlong(Scatter& rnd, float side) {
    std::vector<Span> free;
    for (const FloatySpot& f : kFloatySpots)
        if (f.side == side) free.push_back({f.z - kFloatyRoom, f.z + kFloatyRoom});
    if (side < 0) free.push_back({-kDecoHouseRoom - kFrondReach, kDecoHouseRoom + kFrondReach});

    std::vector<Island> islands;
    float z = -kStageHalf + rnd.range(0, 8);
    for (;;) {
        const float rx = rnd.range(4, 6.5f), rz = rnd.range(6, 10);
        if (z + 2 * rz > kStageHalf) break;
        bool clear = true;
        for (const Span& f : free) {
            if (z < f.hi && z + 2 * rz > f.lo) {
                z = f.hi + rnd.range(0.5f, 2);
                clear = false;
                break;
            }
        }
        if (!clear) continue;
        const float inner = kRail + kDecoRailClearance + rnd.range(0, 2.5f);
        islands.push_back({side * (inner + rx), z + rz, rx, rz});
        z += 2 * rz + rnd.range(5, 14);
    }
    return islands;
}

}  // namespace

std::string decoSideName(int index, float side) {
    return "deco_set_" + std::to_string(index) + (side < 0 ? "_left" : "_right");
}

// Each side draws from its own numbers, so that either can be made without the other.
std::shared_ptr<eng::Mesh> makeDecoSide(int index, float side) {
    const SetRecipe& recipe = kRecipes[index];
    Scatter rnd(recipe.seed * 2 + (side < 0 ? 0 : 1));
    auto m = newModel(decoSideName(index, side));
    for (const Island& is : islandsAlong(rnd, side)) {
        addSandIsland(*m, at({is.x, 0, is.z}), is.rx, is.rz);
        const int props = 2 + rnd.index(3);
        for (int p = 0; p < props; ++p) {
            // On the outer half of the mound's flat top, so palms and parasols overhang the
            // sand rather than the track; turned so that a palm leans away from the track.
            const float a = rnd.range(-1.4f, 1.4f), r = std::sqrt(rnd.next()) * 0.6f;
            const Vec3 spot(is.x + side * std::cos(a) * r * is.rx, 0.32f,
                            is.z + std::sin(a) * r * is.rz);
            const float yaw = (side > 0 ? 0.0f : 180.0f) + rnd.range(-50, 50);
            placeProp(*m, rnd, recipe, at(spot, {0, yaw, 0}));
        }
    }
    return m;
}

}  // namespace ruzar
