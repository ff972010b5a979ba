#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace eng {

class Image;

// A vertex in element space (canvas units, y up) with its texture coordinates; v = 0 is the
// texture's first (top) row.
struct UiLocalVertex {
    Vec2 position;
    Vec2 uv;
};

// Appends the image's triangles (three vertices each) covering the rectangle, by its type:
// stretched, nine-sliced by the sprite's border, or a clockwise radial fill from the top.
void appendImageGeometry(const Image& image, Vec2 rectMin, Vec2 rectSize,
                         std::vector<UiLocalVertex>& out);

// The radial fill alone: the part of the rectangle swept clockwise from twelve o'clock through
// fillAmount of a turn, as a fan around the centre. `uv` is u0, v0 (top left), u1, v1.
void appendRadialFill(Vec2 rectMin, Vec2 rectSize, Vec4 uv, float fillAmount,
                      std::vector<UiLocalVertex>& out);

}  // namespace eng
