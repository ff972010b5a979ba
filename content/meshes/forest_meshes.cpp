#include "content/meshes/forest_meshes.h"

#include <cmath>
#include <string>

#include "content/meshes/model_kit.h"
#include "content/meshes/tree_models.h"
#include "content/textures/noise.h"
#include "content/textures/tree_textures.h"

namespace ruzar {

namespace {

constexpr float kWidth = 22.0f;
constexpr int kFloorTiles = 10;  // the floor region repeats along the strip, one per tile

}  // namespace

ForestModel makeForest(ForestKind kind) {
    constexpr const char* kNames[kForestKinds] = {"pines", "palms", "broadleaves"};
    const std::string name = std::string("forest_") + kNames[static_cast<size_t>(kind)];
    ForestModel f{
        newModel(name + "_needles"), newModel(name + "_leaves"), newModel(name + "_wood"), {}};

    const eng::Paint bark = region(kBarkU0, 0, kBarkU1, 1),
                     floor = region(kFloorU0, 0, kFloorU1, 1);
    const float tile = kForestLength / kFloorTiles;
    for (int i = 0; i < kFloorTiles; ++i) {
        const float z = -kForestLength / 2 + tile * (static_cast<float>(i) + 0.5f);
        eng::appendMesh(*f.wood, *eng::makeBevelledBox({kWidth, 1.0f, tile}, 0.2f),
                        at({0, -0.5f, z}), floor);
    }

    const TreeTarget target{f.needles.get(), {}, f.leaves.get(), {}, f.wood.get(), bark};
    Scatter rnd(500 + static_cast<uint32_t>(kind));
    // Rows across the strip, jittered; the first row keeps clear of the track's edge and the
    // fronds of the last stay over the floor.
    for (float z = -kForestLength / 2 + 7; z < kForestLength / 2 - 7; z += rnd.range(7.0f, 9.0f)) {
        for (float x = kWidth / 2 - 2.5f; x > -kWidth / 2 + 1.5f; x -= rnd.range(6.0f, 7.5f)) {
            const eng::Vec3 spot(x + rnd.range(-0.8f, 0.8f), 0, z + rnd.range(-2.0f, 2.0f));
            const eng::Mat4 where = at(spot, {0, rnd.range(0, 360), 0});
            // Mostly the forest's own kind, now and then another for variety.
            const float mix = rnd.next();
            const int tree = mix < 0.75f ? static_cast<int>(kind) : rnd.index(kForestKinds);
            const float grow = rnd.range(0.8f, 1.25f);
            switch (static_cast<ForestKind>(tree)) {
                case ForestKind::Pines:
                    addPine(target, where, 6.0f * grow);
                    break;
                case ForestKind::Palms:
                    addPalm(target, where, 7.0f * grow, rnd.range(5, 20));
                    break;
                case ForestKind::Broadleaves:
                    addBroadleaf(target, where, 5.0f * grow);
                    break;
            }
        }
    }
    f.size = normaliseAxes({f.needles.get(), f.leaves.get(), f.wood.get()}, true, false, false);
    return f;
}

}  // namespace ruzar
