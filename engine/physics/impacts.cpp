/*
 * Turns solved contact impulses into changes of relative speed, adding those that reach the
 * threshold to totals that build up across calls.
 */
#include "engine/physics/impacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace eng {

namespace {
// Zero stands for immovable: plain collision objects as well as bodies of mass 0.
float inverseMass(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getInvMass() : 0.0f;
}
}  // namespace

void addImpacts(btPersistentManifold* const* manifolds, int count, Impacts& impacts) {
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = manifolds[m];
        const float inverse = inverseMass(manifold->getBody0()) + inverseMass(manifold->getBody1());
        if (inverse <= 0) continue;
        for (int c = 0; c < manifold->getNumContacts(); ++c) {
            // Impulse 2 between masses 1 and 0.5 gives 2 × (1 + 2) = 6, just enough to count.
            const float speed = manifold->getContactPoint(c).getAppliedImpulse() * inverse;
            if (speed < Impacts::kMinSpeed) continue;
            ++impacts.count;
            impacts.strongest = std::max(impacts.strongest, speed);
        }
    }
}

}  // namespace eng
