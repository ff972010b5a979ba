#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace eng {

class Trail;

struct RibbonVertex {
    Vec3 position;
    Color color;
    Vec2 uv;  // u along the ribbon (0 at the head), v across it (0 and 1 at the edges)
};

// Appends the trail as camera-facing triangles (six vertices per segment). The head follows the
// object's drawn position while the trail emits, so it never lags a frame behind.
void appendTrailRibbon(const Trail& trail, double now, Vec3 cameraPosition,
                       std::vector<RibbonVertex>& out);

}  // namespace eng
