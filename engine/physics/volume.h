#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/physics/sim_link.h"
#include "engine/physics/world_shape.h"

namespace eng {

class RigidBody;
struct VolumeSim;

// A physics volume: a box or sphere on a game object, solid or trigger, that takes its object's
// world scale and follows its object wherever content moves it.
//
// - On an object with a rigid body, a solid volume is part of that body's shape; a trigger
//   volume moves with the body. Volumes on other objects (children included) do not join a body.
// - Without a rigid body the volume is static for Bullet, but content may move, turn and scale
//   its object at any time (stop lines, the pull zone, sliding walls); the next physics step sees
//   the new placement. A moved solid volume wakes the bodies it reaches.
// - The volume takes part while it is live (enabled, on an active object of a running scene):
//   it registers with the PhysicsWorld in its enable step and leaves in its disable step, which
//   also comes first when it is destroyed.
// - The object's physics layer decides what it meets (LayerMatrix); a layer change takes effect
//   on the next step. Trigger contacts and what a callback may do: see physics_world.h.
// - Surface: friction and bounciness combine with the other surface's by product (Bullet's rule).
class Volume : public Component {
  public:
    Volume() = default;
    Volume(const Volume& other);

    Vec3 centre() const { return centre_; }  // in the object's local space
    void setCentre(Vec3 centre);
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The live rigid body this volume belongs to or moves with, or null.
    RigidBody* attachedRigidBody() const;
    // The shape where its object stands now.
    WorldShape worldShape() const;
    // The shape at a world scale, about the volume's centre, neither placed nor turned.
    virtual WorldShape scaledShape(Vec3 worldScale) const = 0;

    void fields(FieldVisitor& v) override;
    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override;

  protected:
    // The shape's own dimensions changed; the next step rebuilds it.
    void shapeChanged();

  private:
    friend class PhysicsWorld;

    Vec3 centre_{0, 0, 0};
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    SimLink<VolumeSim> sim_;
};

// Base of concrete volumes: type name and copying from the most-derived type.
template <class Derived>
class VolumeOf : public Volume {
  public:
    std::string typeName() const override { return demangledTypeName(typeid(Derived).name()); }
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace eng
