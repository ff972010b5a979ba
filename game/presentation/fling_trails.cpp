/*
 * Runs the trails of flung balls through three phases on one clock. A halt makes light() switch on
 * and list the trails near the intake; onFrame then lets them emit, waits for the ribbons to fade,
 * and finally disables and forgets the whole list together.
 */
#include "game/presentation/fling_trails.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/volume.h"

namespace ruzar {

void FlingTrails::light() {
    eng::PhysicsWorld* physics = scene().engine().module<eng::PhysicsWorld>();
    if (!physics) return;
    const eng::Transform& machine = transform();
    // Both distances grow with the machine: at scale 2 the defaults search a radius of 14 around a
    // point 6 ahead.
    const float size = machine.localScale().x;
    const eng::Vec3 intake = machine.position() + machine.forward() * (fl_ahead * size);
    for (eng::Volume* volume : physics->overlapSphere(intake, fl_reach * size)) {
        eng::GameObject& ball = volume->gameObject();
        if (ball.tag() != "Ball") continue;
        eng::Trail* trail = ball.getComponent<eng::Trail>();
        // Skipping enabled trails keeps a second halt from clearing a ribbon in flight or listing
        // it twice.
        if (!trail || trail->enabled()) continue;
        trail->clear();
        trail->emitting = true;
        trail->setEnabled(true);
        trails.emplace_back(trail);
    }
}

void FlingTrails::onFrame() {
    if (moments_.update().stopped) {
        light();
        fl_time = 0;
    }
    if (trails.empty()) return;
    fl_time += scene().engine().time().deltaTime;
    // Emission stops first; a ribbon is switched off once it has faded out.
    for (const eng::Ref<eng::Trail>& trail : trails)
        if (trail && fl_time >= fl_seconds) trail->emitting = false;
    if (fl_time < fl_seconds) return;
    // The longest lifetime decides for all: with 0.6 s of emission and a 0.4 s lifetime, the
    // trails go off at 1 s.
    bool fading = false;
    for (const eng::Ref<eng::Trail>& trail : trails)
        if (trail && fl_time < fl_seconds + trail->lifetime) fading = true;
    if (fading) return;
    for (const eng::Ref<eng::Trail>& trail : trails)
        if (trail) trail->setEnabled(false);
    trails.clear();
}

}  // namespace ruzar
