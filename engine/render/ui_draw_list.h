#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace eng {

// What the interface asks the renderer to draw this frame, after the 3D view: textured, tinted
// triangles in batch order. Screen-space batches are in pixels (origin top left, y down);
// world-space batches (the cup counters) are in world units and drawn with the main camera,
// depth-tested against the scene. The interface fills it; the renderer only reads it.
struct UiVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct UiBatch {
    const Texture* texture = nullptr;  // nullptr: plain colour
    bool worldSpace = false;
    std::vector<UiVertex> vertices;  // three per triangle
};

struct UiDrawList {
    std::vector<UiBatch> batches;
    void clear() { batches.clear(); }
};

}  // namespace eng
