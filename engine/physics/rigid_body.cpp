/*
 * Carries a rigid body's settings and motion between content and the physics world. While `sim_`
 * is null the body is not simulated, so settings and velocities just wait in the fields; once it
 * is set, velocities are read from and written to the simulation, and most setters also notify the
 * world. Forces only accumulate on `sim_` until a step takes them up. Enabling registers the body
 * with the scene's `PhysicsWorld`, if there is one, and disabling removes it.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"

namespace eng {

namespace {

// Passes an enum through the visitor as an int, then clamps what comes back to 0..last, so an
// out-of-range number cannot become an invalid enumerator: with last = 1, 7 becomes 1 and -3
// becomes 0.
template <class Enum>
void visitEnum(FieldVisitor& v, std::string_view name, Enum& value, int last) {
    int number = static_cast<int>(value);
    v.visit(name, number);
    value = static_cast<Enum>(std::clamp(number, 0, last));
}

}  // namespace

void RigidBody::setMass(float mass) {
    mass_ = mass;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), false);
}

void RigidBody::setDrag(float drag) {
    drag_ = drag;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), false);
}

void RigidBody::setAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), false);
}

void RigidBody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), false);
}

void RigidBody::setKinematic(bool kinematic) {
    // Setting the same value again must not reach the world as a kinematic change.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), true);
}

void RigidBody::setCollisionDetection(CollisionDetection mode) {
    collisionDetection_ = mode;
    if (sim_) sim_->world->settingsChanged(*sim_.get(), false);
}

void RigidBody::setInterpolation(Interpolation mode) {
    interpolation_ = mode;
}

// A kinematic body reports the velocity content gave it, not Bullet's.
Vec3 RigidBody::velocity() const {
    if (!sim_) return velocity_;
    if (isKinematic_) return sim_->kinematicVelocity;
    return fromBullet(sim_->bullet->getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (!sim_) {
        velocity_ = velocity;
    } else if (isKinematic_) {
        sim_->kinematicVelocity = velocity;
    } else {
        sim_->bullet->setLinearVelocity(toBullet(velocity));
        // Bullet does not wake a sleeping body when its velocity is set, so without this the new
        // velocity would have no effect.
        sim_->bullet->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    if (!sim_) return angularVelocity_;
    if (isKinematic_) return sim_->kinematicAngularVelocity;
    return fromBullet(sim_->bullet->getAngularVelocity());
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (!sim_) {
        angularVelocity_ = velocity;
    } else if (isKinematic_) {
        sim_->kinematicAngularVelocity = velocity;
    } else {
        sim_->bullet->setAngularVelocity(toBullet(velocity));
        sim_->bullet->activate(true);
    }
}

Vec3 RigidBody::position() const {
    return transform().position();
}

void RigidBody::setPosition(Vec3 position) {
    // Goes through the world so that the Bullet body moves too; the current rotation is passed
    // along unchanged.
    if (sim_)
        sim_->world->teleport(*sim_.get(), position, transform().rotation());
    else
        transform().setPosition(position);
}

Quat RigidBody::rotation() const {
    return transform().rotation();
}

void RigidBody::setRotation(Quat rotation) {
    if (sim_)
        sim_->world->teleport(*sim_.get(), transform().position(), rotation);
    else
        transform().setRotation(rotation);
}

// Without a simulation, or on a kinematic body, the force is dropped, not kept for later. Force
// and Impulse are divided by mass, the other two modes are not: a Force of 10 on a mass of 2 adds
// 5 to the pending acceleration.
void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (!sim_ || isKinematic_) return;
    const float inverseMass = 1.0f / simulatedMass();
    switch (mode) {
        case ForceMode::Force:
            sim_->pendingAcceleration += force * inverseMass;
            break;
        case ForceMode::Acceleration:
            sim_->pendingAcceleration += force;
            break;
        case ForceMode::Impulse:
            sim_->pendingVelocityChange += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            sim_->pendingVelocityChange += force;
            break;
    }
    // Only the first force since the flag was last cleared notifies the world; later ones just add
    // to the sums.
    if (sim_->hasPending) return;
    sim_->hasPending = true;
    sim_->world->motionPending(*sim_.get());
}

void RigidBody::addExplosionForce(float strength, Vec3 centre, float radius, float upwards,
                                  ForceMode mode) {
    const Vec3 at = position();
    const float distance = glm::length(at - centre);
    // A radius of zero or less means no limit: full strength at any distance.
    if (radius > 0 && distance >= radius) return;
    // Linear falloff: at distance 4 with radius 10, a strength of 50 acts as 30.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre by `upwards` tilts the push up; the falloff still uses the real centre.
    const Vec3 away = at - (centre - Vec3(0, upwards, 0));
    const float length = glm::length(away);
    // A body right at the lowered centre has no direction to normalise, so it is pushed straight
    // up.
    const Vec3 direction = length > 1e-6f ? away / length : Vec3(0, 1, 0);
    addForce(direction * (strength * falloff), mode);
}

bool RigidBody::isSleeping() const {
    return sim_ && !sim_->bullet->isActive();
}

void RigidBody::wakeUp() {
    if (sim_) sim_->bullet->activate(true);
}

void RigidBody::fields(FieldVisitor& v) {
    v.visit("mass", mass_);
    v.visit("drag", drag_);
    v.visit("angularDrag", angularDrag_);
    v.visit("useGravity", useGravity_);
    v.visit("isKinematic", isKinematic_);
    visitEnum(v, "collisionDetection", collisionDetection_, 1);
    visitEnum(v, "interpolation", interpolation_, 1);
}

void RigidBody::onEnable() {
    if (PhysicsWorld* world = scene().engine().module<PhysicsWorld>()) world->add(*this);
}

void RigidBody::onDisable() {
    if (sim_) sim_->world->remove(*this);
}

void RigidBody::onLayerChanged() {
    if (!sim_) return;
    // The flag marks which body needs its contacts filtered again; the call tells the world there
    // is one to look for.
    sim_->filterDirty = true;
    sim_->world->layerChanged();
}

}  // namespace eng
