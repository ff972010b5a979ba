#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace ruzar {

inline constexpr float kForestLength = 200.0f;
// Pieces of a strip along its length: the renderer leaves out the pieces behind the camera and
// past the fog, where a whole strip would be drawn as long as any of it shows.
inline constexpr int kForestChunks = 5;

// One piece of a strip in three meshes, one per tree material: needles (mat_baum1), leaves and
// palm fronds (mat_baum2), and wood, the trunks and the forest floor (mat_baum3). A material no
// tree of the piece uses has no mesh (null); the wood, with the floor, is always there.
struct ForestChunk {
    std::shared_ptr<eng::Mesh> needles, leaves, wood;
};

// A strip of forest beside a stage, in pieces one after another along z, all in the strip's
// frame. Its inner edge, which the builder sets flush with the track's edge, is at +x.
// Normalised along x (-0.5..0.5: the builder reads the root's x-scale as the strip's width);
// y and z in world units, y = 0 the floor's top, kForestLength long along z and centred.
// `size` is the world extent: give the template root the scale (size.x, 1, 1).
struct ForestModel {
    std::array<ForestChunk, kForestChunks> chunks;
    eng::Vec3 size{0};

    // Every mesh of every piece.
    std::vector<eng::Mesh*> meshes() const;
};

enum class ForestKind { Pines, Palms, Broadleaves };
inline constexpr int kForestKinds = 3;

ForestModel makeForest(ForestKind kind);

}  // namespace ruzar
