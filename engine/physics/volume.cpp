/*
 * Holds a volume's settings and passes changes to the physics world through its record, which is
 * there only while the volume is registered. Shape and layer changes raise a dirty flag on the
 * record and notify the world, whereas a change of kind takes the volume out and adds it again.
 * Without a record, the setters only store the value.
 */
#include "engine/physics/volume.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"

namespace eng {

Volume::Volume(const Volume& other)
    : Component(other),
      centre_(other.centre_),
      isTrigger_(other.isTrigger_),
      friction_(other.friction_),
      bounciness_(other.bounciness_) {}

void Volume::setCentre(Vec3 centre) {
    centre_ = centre;
    shapeChanged();
}

void Volume::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    PhysicsWorld* world = sim_ ? sim_->world : nullptr;
    // A volume that changes kind is a new volume to the world: its contacts start over.
    if (world) world->remove(*this);
    // Flipped between the two calls, so that remove() still sees the old kind and add() the new
    // one.
    isTrigger_ = trigger;
    if (world) world->add(*this);
}

void Volume::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Volume::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

RigidBody* Volume::attachedRigidBody() const {
    return sim_ && sim_->body ? sim_->body->body : nullptr;
}

WorldShape Volume::worldShape() const {
    const Transform& t = transform();
    WorldShape shape = scaledShape(t.lossyScale());
    // scaledShape() gives a shape neither placed nor turned, so the placement is filled in here.
    shape.centre = t.transformPoint(centre_);
    shape.rotation = t.rotation();
    return shape;
}

void Volume::shapeChanged() {
    if (!sim_) return;
    sim_->shapeDirty = true;
    // Matches no real transform version, so the cached world shape counts as stale even if the
    // object has not moved.
    sim_->placedVersion = ~0ull;
    sim_->world->shapeChanged();
}

void Volume::fields(FieldVisitor& v) {
    v.visit("centre", centre_);
    v.visit("isTrigger", isTrigger_);
    v.visit("friction", friction_);
    v.visit("bounciness", bounciness_);
}

void Volume::onEnable() {
    if (PhysicsWorld* world = scene().engine().module<PhysicsWorld>()) world->add(*this);
}

void Volume::onDisable() {
    if (sim_) sim_->world->remove(*this);
}

void Volume::onLayerChanged() {
    if (!sim_) return;
    sim_->filterDirty = true;
    sim_->world->layerChanged();
}

}  // namespace eng
