#include "content/meshes/deco_meshes.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/meshes/beach_items.h"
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

}  // namespace

std::string decoSetName(int index) {
    return "deco_set_" + std::to_string(index);
}

ScenePiece makeDecoSet(int index) {
    const SetRecipe& recipe = kRecipes[index];
    Scatter rnd(recipe.seed);
    auto m = newModel(decoSetName(index));

    // Islands down both sides; the -x side skips the middle, where a house may stand.
    std::vector<Island> islands;
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -86; z <= 86; z += rnd.range(34, 44)) {
            if (side < 0 && std::fabs(z) < 27) continue;
            const float rx = rnd.range(5, 8), rz = rnd.range(8, 13);
            islands.push_back({side * (26 + rx + rnd.range(0, 6)), z + rnd.range(-4, 4), rx, rz});
        }
    }
    for (const Island& is : islands) {
        addSandIsland(*m, at({is.x, 0, is.z}), is.rx, is.rz);
        const int props = 2 + rnd.index(3);
        const float outward = is.x > 0 ? 1.0f : -1.0f;
        for (int p = 0; p < props; ++p) {
            // On the outer half of the mound's flat top, so palms and parasols overhang the
            // sand rather than the track; turned so that a palm leans away from the track.
            const float a = rnd.range(-1.4f, 1.4f), r = std::sqrt(rnd.next()) * 0.6f;
            const Vec3 spot(is.x + outward * std::cos(a) * r * is.rx, 0.32f,
                            is.z + std::sin(a) * r * is.rz);
            const float yaw = (outward > 0 ? 0.0f : 180.0f) + rnd.range(-50, 50);
            placeProp(*m, rnd, recipe, at(spot, {0, yaw, 0}));
        }
    }
    return {m, eng::meshBounds(*m).size()};
}

}  // namespace ruzar
