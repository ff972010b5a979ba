#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace eng {

// A volume's shape placed in the world, in world units: what the trigger pass, the queries and
// the debug draw test and show. Boxes are oriented; spheres ignore the rotation.
struct WorldShape {
    enum class Kind : uint8_t { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vec3 centre{0, 0, 0};
    Quat rotation = kIdentityRotation;
    Vec3 halfExtents{0, 0, 0};  // box
    float radius = 0;           // sphere
};

// True when the two shapes share volume; shapes that only touch do not overlap.
bool overlaps(const WorldShape& a, const WorldShape& b);

// The axis-aligned box around the shape.
void worldBounds(const WorldShape& shape, Vec3& min, Vec3& max);

}  // namespace eng
