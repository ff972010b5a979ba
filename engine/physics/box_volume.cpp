/*
 * Holds a box's size and scales it into the half extents the simulation uses.
 */
#include "engine/physics/box_volume.h"

namespace eng {

void BoxVolume::setSize(Vec3 size) {
    size_ = size;
    shapeChanged();
}

WorldShape BoxVolume::scaledShape(Vec3 worldScale) const {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    // The abs keeps mirrored scales positive: size 2 at scale -3 gives 3.
    shape.halfExtents = glm::abs(size_ * worldScale) * 0.5f;
    return shape;
}

void BoxVolume::fields(FieldVisitor& v) {
    Volume::fields(v);
    v.visit("size", size_);
}

}  // namespace eng
