#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace eng {

// One segment of the physics debug wireframe, in world space (PhysicsWorld::debugDraw).
struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

}  // namespace eng
