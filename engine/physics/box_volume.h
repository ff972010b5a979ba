#pragma once

#include "engine/physics/volume.h"

namespace eng {

// A box volume: `size` along the object's local axes about `centre`, times the object's world
// scale on each axis.
class BoxVolume final : public VolumeOf<BoxVolume> {
  public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

    WorldShape scaledShape(Vec3 worldScale) const override;
    void fields(FieldVisitor& v) override;

  private:
    Vec3 size_{1, 1, 1};
};

}  // namespace eng
