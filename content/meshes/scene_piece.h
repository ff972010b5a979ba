#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace ruzar {

// A scenery model painted from the scenery palette (one material for all of it), with its size
// in world units. Where the builder reads a piece's extent from its root scale, the mesh is
// normalised along that axis and `size` says the scale to give the root.
struct ScenePiece {
    std::shared_ptr<eng::Mesh> mesh;
    eng::Vec3 size{0};
};

}  // namespace ruzar
