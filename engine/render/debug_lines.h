#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace eng {

// World-space line segments for looking at invisible things (physics volumes), kept by the
// RenderWorld. Producers add lines only while `enabled`; the renderer draws them over the scene
// and clears the list after every frame.
struct DebugLines {
    struct Line {
        Vec3 from, to;
        Color color;
    };

    bool enabled = false;
    std::vector<Line> lines;

    void add(Vec3 from, Vec3 to, Color color) {
        if (enabled) lines.push_back({from, to, color});
    }
    // The twelve edges of a box given by its world matrix (a unit cube centred at the origin).
    void addBox(const Mat4& world, Color color);
    void clear() { lines.clear(); }
};

}  // namespace eng
