/*
 * Tests placed spheres and oriented boxes for overlap and computes their axis-aligned bounds. One
 * entry point picks the test from the two kinds. Nothing here keeps state, so results depend on
 * the arguments alone.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Compares squares to avoid a root: radii 1 and 2 overlap while the squared distance is below 9.
bool spheresOverlap(const WorldShape& a, const WorldShape& b) {
    const Vec3 d = a.centre - b.centre;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) < reach * reach;
}

bool sphereOverlapsBox(const WorldShape& sphere, const WorldShape& box) {
    // The closest point of the box to the sphere's centre, in the box's own frame.
    const Vec3 local = glm::inverse(box.rotation) * (sphere.centre - box.centre);
    // A centre inside the box clamps to itself, giving distance 0. With half extents of 1, a
    // centre at (3, 0, 0) clamps to (1, 0, 0), so a radius of 2 only touches.
    const Vec3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const Vec3 d = local - closest;
    return glm::dot(d, d) < sphere.radius * sphere.radius;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face normals and the 9 edge crossings.
bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    const Mat3 axesA = glm::mat3_cast(a.rotation);
    const Mat3 axesB = glm::mat3_cast(b.rotation);
    const Vec3 ea = a.halfExtents;
    const Vec3 eb = b.halfExtents;

    // r[i][j]: axis i of a against axis j of b; the epsilon keeps parallel edges from producing
    // a zero cross product that would separate anything.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    const Vec3 d = b.centre - a.centre;
    // The offset between centres in a's frame, so each of a's face axes reads one component.
    const Vec3 t{glm::dot(d, axesA[0]), glm::dot(d, axesA[1]), glm::dot(d, axesA[2])};

    for (int i = 0; i < 3; ++i) {
        // Half the length of b's shadow on this axis: a box with half extents of 1, turned 45
        // degrees about z, reaches about 1.414 along x.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) >= ra + eb[j]) return false;
    }
    // The axis is a's axis i crossed with b's axis j. It is perpendicular to both, so only the
    // other two extents of each box count. It is not normalised, but both sides of the comparison
    // carry the same factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

bool overlaps(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return spheresOverlap(a, b);
    if (a.kind == Kind::Box && b.kind == Kind::Box) return boxesOverlap(a, b);
    // The mixed test needs the sphere first, so the arguments swap when a is the box.
    return a.kind == Kind::Sphere ? sphereOverlapsBox(a, b) : sphereOverlapsBox(b, a);
}

void worldBounds(const WorldShape& shape, Vec3& min, Vec3& max) {
    Vec3 reach{shape.radius};
    if (shape.kind == WorldShape::Kind::Box) {
        const Mat3 axes = glm::mat3_cast(shape.rotation);
        // Sums each axis's absolute reach: half extents (2, 1, 1) turned 90 degrees about z become
        // (1, 2, 1).
        reach = glm::abs(axes[0]) * shape.halfExtents.x + glm::abs(axes[1]) * shape.halfExtents.y +
                glm::abs(axes[2]) * shape.halfExtents.z;
    }
    min = shape.centre - reach;
    max = shape.centre + reach;
}

}  // namespace eng
