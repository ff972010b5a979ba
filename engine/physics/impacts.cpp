#include "engine/physics/impacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace eng {

namespace {
float inverseMass(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getInvMass() : 0.0f;
}
}  // namespace

void addImpacts(btDispatcher& dispatcher, Impacts& impacts) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        // Bullet solves no contact between two resting objects: what such a contact still holds
        // is an impulse of an earlier step.
        if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive()) continue;
        const float inverse = inverseMass(manifold->getBody0()) + inverseMass(manifold->getBody1());
        if (inverse <= 0) continue;
        for (int c = 0; c < manifold->getNumContacts(); ++c) {
            const float speed = manifold->getContactPoint(c).getAppliedImpulse() * inverse;
            if (speed < Impacts::kMinSpeed) continue;
            ++impacts.count;
            impacts.strongest = std::max(impacts.strongest, speed);
        }
    }
}

}  // namespace eng
