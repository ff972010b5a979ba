#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace eng {

// What the interface asks the renderer to draw this frame, after the 3D view: textured, tinted
// triangles in batch order. Screen-space batches are in pixels (origin top left, y down);
// world-space batches (labels in the scene) are in world units and drawn with the main camera,
// depth-tested against the scene. Screen-space batches of a camera's backdrop canvas are drawn
// before that camera's view. Soft screen-space batches (large smooth layers: a dim, light rays)
// are drawn with the 3D view, at its resolution, over it and under every other screen-space
// batch. The interface fills it; the renderer only reads it.
struct UiVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

class Camera;

struct UiBatch {
    const Texture* texture = nullptr;  // nullptr: plain colour
    bool worldSpace = false;
    const Camera* backdropOf = nullptr;  // screen space: drawn under this camera's view
    bool soft = false;                   // screen space: drawn with the 3D view
    std::vector<UiVertex> vertices;      // three per triangle
};

struct UiDrawList {
    std::vector<UiBatch> batches;
    void clear() { batches.clear(); }
};

}  // namespace eng
