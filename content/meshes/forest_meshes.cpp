#include "content/meshes/forest_meshes.h"

#include <algorithm>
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

static_assert(kFloorTiles % kForestChunks == 0, "floor tiles split evenly into the pieces");

// The piece that holds what stands at `z`.
size_t chunkAt(float z) {
    const float along = (z + kForestLength / 2) / kForestLength * kForestChunks;
    return static_cast<size_t>(std::clamp(static_cast<int>(along), 0, kForestChunks - 1));
}

}  // namespace

std::vector<eng::Mesh*> ForestModel::meshes() const {
    std::vector<eng::Mesh*> all;
    for (const ForestChunk& c : chunks)
        for (const auto& mesh : {c.needles, c.leaves, c.wood})
            if (mesh) all.push_back(mesh.get());
    return all;
}

ForestModel makeForest(ForestKind kind) {
    constexpr const char* kNames[kForestKinds] = {"pines", "palms", "broadleaves"};
    const std::string name = std::string("forest_") + kNames[static_cast<size_t>(kind)];
    ForestModel f;
    for (size_t i = 0; i < f.chunks.size(); ++i) {
        const std::string piece = std::to_string(i);
        f.chunks[i] = {newModel(name + "_needles_" + piece), newModel(name + "_leaves_" + piece),
                       newModel(name + "_wood_" + piece)};
    }

    const eng::Paint bark = region(kBarkU0, 0, kBarkU1, 1),
                     floor = region(kFloorU0, 0, kFloorU1, 1);
    const float tile = kForestLength / kFloorTiles;
    for (int i = 0; i < kFloorTiles; ++i) {
        const float z = -kForestLength / 2 + tile * (static_cast<float>(i) + 0.5f);
        eng::appendMesh(*f.chunks[chunkAt(z)].wood,
                        *eng::makeBevelledBox({kWidth, 1.0f, tile}, 0.2f), at({0, -0.5f, z}),
                        floor);
    }

    Scatter rnd(500 + static_cast<uint32_t>(kind));
    // Rows across the strip, jittered; the first row keeps clear of the track's edge and the
    // fronds of the last stay over the floor.
    for (float z = -kForestLength / 2 + 7; z < kForestLength / 2 - 7; z += rnd.range(7.0f, 9.0f)) {
        for (float x = kWidth / 2 - 2.5f; x > -kWidth / 2 + 1.5f; x -= rnd.range(6.0f, 7.5f)) {
            const eng::Vec3 spot(x + rnd.range(-0.8f, 0.8f), 0, z + rnd.range(-2.0f, 2.0f));
            const eng::Mat4 where = at(spot, {0, rnd.range(0, 360), 0});
            const ForestChunk& chunk = f.chunks[chunkAt(spot.z)];
            const TreeTarget target{chunk.needles.get(), {},  chunk.leaves.get(), {},
                                    chunk.wood.get(),    bark};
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
    // A piece may have no tree of a material (a pine among palms is rare): it has no such mesh.
    for (ForestChunk& c : f.chunks)
        for (auto* mesh : {&c.needles, &c.leaves, &c.wood})
            if ((*mesh)->positions.empty()) mesh->reset();
    f.size = normaliseAxes(f.meshes(), true, false, false);
    return f;
}

}  // namespace ruzar
