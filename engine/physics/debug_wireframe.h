#pragma once

#include <vector>

#include "engine/physics/debug_line.h"
#include "engine/physics/world_shape.h"

namespace eng {

// Appends the outline of `shape`: a box's twelve edges, or a sphere's three great circles.
void appendWireframe(const WorldShape& shape, Color color, std::vector<DebugLine>& out);

}  // namespace eng
