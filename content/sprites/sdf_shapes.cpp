/*
 * Builds shapes as closures that answer how far a point lies from an outline. The basic shapes
 * compute that distance directly, while the combining functions keep copies of their operands and
 * adjust either the sample point or the returned distance. A composed shape is therefore a tree
 * that is walked again for each sampled point, and it stays valid after its parts are gone.
 */
#include "content/sprites/sdf_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ruzar::sdf {

using eng::Vec2;

Shape circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius) {
    return [=](Vec2 p) {
        // halfSize already includes the rounding, so the radius should not exceed either half
        // side. For half size (38, 20) and radius 14 the centre gives q = (-24, -6) and a distance
        // of -6 - 14 = -20, the way to the nearest side.
        const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        // t is the nearest place on the segment, held between its ends. The tiny floor avoids 0 /
        // 0 when a equals b, which then gives a plain circle.
        const float t =
            std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - radius;
    };
}

Shape polygon(std::vector<Vec2> points) {
    return [pts = std::move(points)](Vec2 p) {
        float nearest = INFINITY;
        bool inside = false;
        // j trails i and starts at the last point, so the outline closes itself. With no points
        // the loop never runs and the distance stays infinite.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[j], b = pts[i], ab = b - a;
            const float t =
                std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(p - (a + ab * t)));
            // Counts the edges crossed by a ray towards +x; an odd count means inside. The first
            // test skips horizontal edges, so the division never meets a zero height, and counts a
            // vertex shared by two edges consistently.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape ring(Vec2 centre, float radius, float halfWidth) {
    return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

Shape halfPlane(Vec2 point, Vec2 outward) {
    // Unit length keeps the result in pixels, so outward must not be zero.
    const Vec2 n = glm::normalize(outward);
    return [=](Vec2 p) { return glm::dot(p - point, n); };
}

Shape unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape s, float pixels) {
    // Lowering the distance moves the outline outwards, and so narrows any hole cut in the shape.
    return [=](Vec2 p) { return s(p) - pixels; };
}

Shape rotated(Shape s, Vec2 centre, float degrees) {
    // Turning the shape clockwise (y down) turns the sample point the other way.
    const float r = -degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), sn = std::sin(r);
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        return s(centre + Vec2(c * d.x - sn * d.y, sn * d.x + c * d.y));
    };
}

Shape mirroredX(Shape s, float axisX) {
    return [=](Vec2 p) { return s(Vec2(2 * axisX - p.x, p.y)); };
}

}  // namespace ruzar::sdf
