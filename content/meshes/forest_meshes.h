#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace ruzar {

// A strip of forest beside a stage in three meshes, one per tree material: needles
// (mat_baum1), leaves and palm fronds (mat_baum2), and wood, the trunks and the forest floor
// (mat_baum3). Its inner edge, which the builder sets flush with the track's edge, is at +x.
// Normalised along x (-0.5..0.5: the builder reads the root's x-scale as the strip's width);
// y and z in world units, y = 0 the floor's top, kForestLength long along z and centred.
// `size` is the world extent: give the template root the scale (size.x, 1, 1).
struct ForestModel {
    std::shared_ptr<eng::Mesh> needles, leaves, wood;
    eng::Vec3 size{0};
};

enum class ForestKind { Pines, Palms, Broadleaves };
inline constexpr int kForestKinds = 3;
inline constexpr float kForestLength = 200.0f;

ForestModel makeForest(ForestKind kind);

}  // namespace ruzar
