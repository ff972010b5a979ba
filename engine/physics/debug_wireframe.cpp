/*
 * Turns a placed world shape into line segments appended to the caller's list, 12 for a box and 48
 * for a sphere.
 */
#include "engine/physics/debug_wireframe.h"

#include <cmath>

namespace eng {

namespace {

void appendBox(const WorldShape& box, Color color, std::vector<DebugLine>& out) {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index pick the sign on x, y and z: corner 5 is (+, -, +).
        const Vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[i] = box.centre + box.rotation * (sign * box.halfExtents);
    }
    // Corners differing in one bit share an edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) out.push_back({corners[i], corners[i | bit], color});
}

void appendSphere(const WorldShape& sphere, Color color, std::vector<DebugLine>& out) {
    constexpr int kSegments = 16;
    constexpr float kStep = 6.2831853f / kSegments;
    for (int axis = 0; axis < 3; ++axis) {
        auto point = [&](int k) {
            const float a = kStep * static_cast<float>(k);
            Vec3 p{0, 0, 0};
            // The circle lies across `axis`: axis 0 uses y and z, axis 2 uses x and y.
            p[(axis + 1) % 3] = std::cos(a) * sphere.radius;
            p[(axis + 2) % 3] = std::sin(a) * sphere.radius;
            return sphere.centre + p;
        };
        // point(16) closes the loop on point(0), up to rounding.
        for (int k = 0; k < kSegments; ++k) out.push_back({point(k), point(k + 1), color});
    }
}

}  // namespace

void appendWireframe(const WorldShape& shape, Color color, std::vector<DebugLine>& out) {
    if (shape.kind == WorldShape::Kind::Box)
        appendBox(shape, color, out);
    else
        appendSphere(shape, color, out);
}

}  // namespace eng
