#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace ruzar {

// A beach hut on stilts in three meshes, one per house material: walls (mat_haus1, striped or
// painted), roof (mat_haus2) and trim (mat_haus3: frames, windows, door, deck and stilts).
// Its front with the door and the deck faces +x, towards the track when the hut stands on the
// -x side. Normalised along x (-0.5..0.5, the builder reads the root's x-scale as the hut's
// width); y and z are world units with y = 0 the water line. `size` is the hut's extent in
// world units: give the template root the scale (size.x, 1, 1).
struct HouseModel {
    std::shared_ptr<eng::Mesh> walls, roof, trim;
    eng::Vec3 size{0};
};

enum class HouseKind { Hut, Cabin, Tower };
inline constexpr int kHouseKinds = 3;

// Walls and roof tile their textures in world units: materials keep textureScale (1, 1).
HouseModel makeHouse(HouseKind kind);

}  // namespace ruzar
