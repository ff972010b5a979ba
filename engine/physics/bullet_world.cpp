#include "engine/physics/bullet_world.h"

#include <cstdio>

namespace eng {

namespace {

// Collision algorithms and contact manifolds come from pools sized for a thousand spheres in a
// heap; past the pool Bullet would allocate in the step.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 8192;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8192;
    return info;
}

}  // namespace

bool LayerDispatcher::needsCollision(const btCollisionObject* mover,
                                     const btCollisionObject* other) {
    const btBroadphaseProxy* a = mover->getBroadphaseHandle();
    const btBroadphaseProxy* b = other->getBroadphaseHandle();
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    if (sweeping && !other->isStaticOrKinematicObject() &&
        mover->getUserIndex2() != kContinuousSweep)
        return false;
    return btCollisionDispatcher::needsCollision(mover, other);
}

BulletWorld::SweepWorld::SweepWorld(LayerDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                                    btConstraintSolver& solver, btCollisionConfiguration& config)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &config),
      dispatcher_(dispatcher) {}

// As Bullet's own, except that sleeping bodies are skipped: they stand still (Bullet zeroes their
// velocities as they fall asleep), and in a field of pushed spheres most of them sleep.
void BulletWorld::SweepWorld::predictUnconstraintMotion(btScalar step) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
        body->applyDamping(step);
        body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
    }
}

// As Bullet's own, except that the list keeps its memory from step to step.
void BulletWorld::SweepWorld::createPredictiveContacts(btScalar step) {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i)
        m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    m_predictiveManifolds.resizeNoInitialize(0);
    if (m_nonStaticRigidBodies.size() == 0) return;
    dispatcher_.sweeping = true;
    createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(),
                                     step);
    dispatcher_.sweeping = false;
}

void BulletWorld::SweepWorld::integrateTransforms(btScalar step) {
    dispatcher_.sweeping = true;
    btDiscreteDynamicsWorld::integrateTransforms(step);
    dispatcher_.sweeping = false;
}

btScalar BulletWorld::ListenedSolver::solveGroup(
    btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
    btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
    const btScalar residual = btSequentialImpulseConstraintSolver::solveGroup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info,
        debugDrawer, dispatcher);
    if (listener) listener->solved(bodies, bodyCount, manifolds, manifoldCount);
    return residual;
}

bool BulletWorld::SolidPairs::needBroadphaseCollision(btBroadphaseProxy* a,
                                                      btBroadphaseProxy* b) const {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!objectA->hasContactResponse() || !objectB->hasContactResponse()) return false;
    return !(objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject());
}

BulletWorld::BulletWorld()
    : config_(poolSizes()),
      dispatcher_(&config_),
      world_(dispatcher_, broadphase_, solver_, config_) {
    // A sphere resting on a box: Bullet's exact sphere–box test finds the same
    // contact as its general convex one (the box rounded by its margin) at a fraction of the
    // cost. Bullet's default configuration leaves it off for an older version's faults.
    boxSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                            &sphereBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                            &boxSphere_);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // New pairs are searched for in the tree of moving boxes as it is rebalanced, not per moved
    // box: a pushed heap moves hundreds of boxes a step.
    broadphase_.m_deferedcollide = true;
    // Sleeping and static objects keep their boxes; the physics module updates those it moves.
    world_.setForceUpdateAllAabbs(false);
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Piles of equal spheres settle well with fewer passes than Bullet's ten, at half the cost.
    world_.getSolverInfo().m_numIterations = kSolverIterations;
    // In a field of pushed spheres most lie still once the pusher has passed; Bullet's two
    // seconds kept a third of them awake (an awake body costs a sweep, a solver row per contact
    // and a broadphase update per step). A sphere slower than 0.4 units/s rolls less than that
    // far in the second. (Bullet keeps this in a global: every world made here sets it.)
    gDeactivationTime = kSleepAfter;
}

void BulletWorld::setSweep(btRigidBody& body, float innerRadius, float thinnestObstacle) {
    body.setCcdMotionThreshold(innerRadius > 0 ? innerRadius + thinnestObstacle : 0);
    body.setCcdSweptSphereRadius(0.9f * innerRadius);
}

std::string BulletWorld::settings() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "sphere-box contacts exact, %d solver iterations, sleep after %.1f s, "
                  "steps swept past radius + thinnest obstacle, against static and kinematic "
                  "objects only, pair search %s",
                  world_.getSolverInfo().m_numIterations, static_cast<double>(gDeactivationTime),
                  broadphase_.m_deferedcollide ? "deferred" : "per moved box");
    return text;
}

}  // namespace eng
