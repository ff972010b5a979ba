/*
 * Stores a sphere's settings, flags the volume's physics record when one changes, and sizes the
 * shape for a world scale.
 */
#include "engine/physics/sphere_volume.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereVolume::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereVolume::setRollingFriction(float rollingFriction) {
    rollingFriction_ = rollingFriction;
    shapeChanged();
}

WorldShape SphereVolume::scaledShape(Vec3 worldScale) const {
    const Vec3 s = glm::abs(worldScale);
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; absolute values keep a mirrored object's radius
    // from going negative.
    shape.radius = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    return shape;
}

void SphereVolume::fields(FieldVisitor& v) {
    Volume::fields(v);
    v.visit("radius", radius_);
    v.visit("rollingFriction", rollingFriction_);
}

}  // namespace eng
