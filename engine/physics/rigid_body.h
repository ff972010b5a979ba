#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/physics/sim_link.h"

namespace eng {

struct BodySim;

enum class CollisionDetection {
    // Checked at each step's poses, with a sweep guard: a body that would move more than its own
    // inner radius plus the thinnest static or kinematic solid's in one step is swept against
    // static and kinematic volumes, so it cannot pass through them however fast it goes.
    Discrete,
    // The sweep guard also acts against other moving bodies, from its own inner radius on
    // (costlier; for fast projectiles).
    Continuous,
};

enum class Interpolation {
    None,         // drawn at the pose of the last physics step
    Interpolate,  // drawn between the last two steps' poses, by Time::interpolation
};

enum class ForceMode {
    Force,           // a force over the next step (mass-dependent)
    Acceleration,    // an acceleration over the next step
    Impulse,         // a change of momentum at once (mass-dependent)
    VelocityChange,  // a change of velocity at once
};

// A rigid body: the simulated motion of its object. Its shape is the solid volumes on the same
// object (a body without one still moves, and meets nothing solid); its centre of mass is the
// object's origin. The body's pose is the object's world position and rotation: after each physics
// step the body writes its pose to the transform, and when content moves the transform itself the
// next step teleports the body there.
//
// - Dynamic (the default): moved by gravity, forces and contacts. A mass of 0 or less simulates as
//   kNominalMass.
// - Kinematic: moved only by content, and by its own velocity: each step carries it along
//   velocity() and angularVelocity(), which it also imparts to the bodies it pushes. It has
//   unlimited mass, so it pushes any crowd of dynamic bodies without slowing. Forces and gravity
//   do not act on it, and static volumes do not stop it (its triggers still meet them).
// - Sleep: a dynamic body that stays nearly still for a second falls asleep and costs nothing
//   until a moving body or a volume content moves touches it, content sets its velocity or
//   position, or a force acts on it.
// - Setters act at once (position and velocity are read by the next step); forces are applied by
//   the next step.
class RigidBody final : public Behaviour<RigidBody> {
  public:
    // What a body of mass 0 weighs: bodies left at 0 weigh the same and push each other as
    // equals, as bodies of the default mass 1 would.
    static constexpr float kNominalMass = 1.0f;

    float mass() const { return mass_; }  // as set; see simulatedMass()
    void setMass(float mass);
    float simulatedMass() const { return mass_ > 0 ? mass_ : kNominalMass; }
    // Damping per second: with no other force, velocity decays by the factor e^(−drag·t).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void setCollisionDetection(CollisionDetection mode);
    Interpolation interpolation() const { return interpolation_; }
    void setInterpolation(Interpolation mode);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(Vec3 velocity);
    // World pose; setting it teleports the body (and its object) at once.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // A blast at `centre`: pushes along the line from the centre to the body's position, at full
    // `strength` at the centre falling off linearly to nothing at `radius` (radius 0: full
    // strength at any distance). `upwards` lowers the point the push comes from by that much,
    // lifting what it throws; the falloff still counts from `centre`. A body at the centre itself
    // is pushed straight up.
    void addExplosionForce(float strength, Vec3 centre, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

    void fields(FieldVisitor& v) override;
    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override;

  private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    Interpolation interpolation_ = Interpolation::None;
    // Motion while not simulated (set before the body is live, kept while it is not).
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    SimLink<BodySim> sim_;
};

}  // namespace eng
