#include "engine/render/debug_lines.h"

namespace eng {

void DebugLines::addBox(const Mat4& world, Color color) {
    if (!enabled) return;
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] =
            Vec3(world * Vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f, 1));
    // Corners that differ in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) add(corner[i], corner[i | bit], color);
}

}  // namespace eng
