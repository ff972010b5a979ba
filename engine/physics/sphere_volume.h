#pragma once

#include "engine/physics/volume.h"

namespace eng {

// A sphere volume: `radius` about `centre`, times the largest axis of the object's world scale.
// Spheres roll: rolling friction (also applied against spinning about the contact normal) brings a
// rolling sphere to rest on flat ground, so that it can fall asleep. With the default, a sphere of
// radius 0.625 sent along a flat box at 10 per second stops within about 15 units and 4 seconds.
class SphereVolume final : public VolumeOf<SphereVolume> {
  public:
    static constexpr float kDefaultRollingFriction = 0.3f;

    float radius() const { return radius_; }
    void setRadius(float radius);
    float rollingFriction() const { return rollingFriction_; }
    void setRollingFriction(float rollingFriction);

    WorldShape scaledShape(Vec3 worldScale) const override;
    void fields(FieldVisitor& v) override;

  private:
    float radius_ = 0.5f;
    float rollingFriction_ = kDefaultRollingFriction;
};

}  // namespace eng
