#pragma once

#include <functional>
#include <vector>

#include "engine/core/maths.h"

namespace ruzar::sdf {

// A shape as its signed distance in pixels: negative inside, positive outside. Sprites are
// painted from these, so every edge is anti-aliased by its exact distance to the pixel. Points
// are in sprite pixels, y down.
using Shape = std::function<float(eng::Vec2)>;

Shape circle(eng::Vec2 centre, float radius);
Shape roundedBox(eng::Vec2 centre, eng::Vec2 halfSize, float radius);
Shape capsule(eng::Vec2 a, eng::Vec2 b, float radius);  // a stroke with round ends
Shape polygon(std::vector<eng::Vec2> points);           // any simple polygon
Shape ring(eng::Vec2 centre, float radius, float halfWidth);
// Inside on the side of `point` that `outward` points away from.
Shape halfPlane(eng::Vec2 point, eng::Vec2 outward);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);  // a without b
Shape intersect(Shape a, Shape b);
Shape grow(Shape s, float pixels);                        // outwards; rounds convex corners
Shape rotated(Shape s, eng::Vec2 centre, float degrees);  // clockwise on screen
Shape mirroredX(Shape s, float axisX);

}  // namespace ruzar::sdf
