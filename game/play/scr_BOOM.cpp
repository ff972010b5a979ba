/*
 * Slides the barrel between the ends set at start until something tagged "Player" enters its
 * trigger, then runs the explosion in a single call. Sound, effect and vibration come first, then
 * the push on what is near, and last the barrel's own motion, trigger and meshes are switched off.
 * The object itself stays active.
 */
#include "game/play/scr_BOOM.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/physics_layers.h"
#include "game/run/buzz.h"
#include "game/run/scr_PlaySounds.h"

namespace ruzar {

namespace {
// Balls the machine has touched ride out the blast.
constexpr int kTouchedLayer = kLayerDefault;
}  // namespace

void scr_BOOM::fields(eng::FieldVisitor& v) {
    visitSlideFields(v);
    v.visit("obj_fire", obj_fire);
    v.visit("move", move);
}

void scr_BOOM::onStart() {
    tr = &transform();
    setEnds(tr->localPosition());
    eng::Random& random = scene().engine().random();
    // Each barrel draws its own direction and speed, so neighbours need not slide in step.
    bl_hin = random.range(0, 2) == 1;
    speed = random.range(2.0f, 3.0f);
}

void scr_BOOM::onFrame() {
    if (!move) return;
    const float dt = scene().engine().time().deltaTime;
    tr->setLocalPosition(slide(tr->localPosition(), dt));
}

void scr_BOOM::onTriggerEnter(eng::Component& other) {
    if (other.gameObject().compareTag("Player")) Explode();
}

void scr_BOOM::Explode() {
    scr_PlaySounds::Blast();
    ps->play();
    buzz(scene().engine(), Buzz::Blast);
    const eng::Vec3 centre = tr->position();
    auto* physics = scene().engine().module<eng::PhysicsWorld>();
    const std::vector<eng::Volume*> caught = physics->overlapSphere(centre, radius);
    obj_fire->setActive(false);
    for (eng::Volume* volume : caught) {
        // The layer alone decides who is spared; anything else caught is pushed if its object has
        // a rigid body.
        if (volume->gameObject().layer() == kTouchedLayer) continue;
        eng::RigidBody* body = volume->gameObject().getComponent<eng::RigidBody>();
        if (!body) continue;
        body->addExplosionForce(stärke / 1000, centre, radius, 0, eng::ForceMode::Force);
    }
    move = false;
    // With the box off, the machine cannot set the barrel off a second time.
    gameObject().getComponent<eng::BoxVolume>()->setEnabled(false);
    // Particle effects keep drawing: the explosion plays on where the barrel stood.
    for (eng::MeshRenderer* renderer : gameObject().getComponentsInChildren<eng::MeshRenderer>())
        renderer->setEnabled(false);
}

}  // namespace ruzar
