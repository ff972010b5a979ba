#pragma once

// Bullet's dynamics world as the physics module tunes it. Internal to engine/physics (and the
// physics benchmark, whose raw side drives the same world without our layer, so that the two
// differ only in the layer's own work).

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <string>

namespace eng {

// btCollisionObject user index 2 of a body that sweeps against moving bodies too (Continuous).
constexpr int kContinuousSweep = 1;

// Layers decide in the narrowphase, from the layer bits in each proxy (group = own layer, mask =
// layers met), so that a layer change needs no new proxy and allocates nothing.
//
// Bullet's sweep guard hits every object in the way, other moving bodies included, and then clamps
// a body's motion short of a neighbour that is itself moving on: a pushed heap would stall. Our
// Discrete bodies sweep against static and kinematic objects only; Continuous ones against all.
class LayerDispatcher final : public btCollisionDispatcher {
  public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* mover, const btCollisionObject* other) override;

    bool sweeping = false;
};

// Told of each group of bodies and contacts Bullet's solver has just solved: those of the awake
// islands, which are every awake dynamic body's (resting islands are not solved). Called in the
// step, after the solve.
class SolveListener {
  public:
    virtual void solved(btCollisionObject* const* bodies, int bodyCount,
                        btPersistentManifold* const* manifolds, int manifoldCount) = 0;

  protected:
    ~SolveListener() = default;
};

class BulletWorld {
  public:
    static constexpr int kSolverIterations = 6;
    // Seconds a body stays slow (Bullet's thresholds: 0.8 units/s, 1 rad/s) before it sleeps.
    static constexpr btScalar kSleepAfter = 1.0f;

    BulletWorld();
    BulletWorld(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return world_; }
    const btDiscreteDynamicsWorld& world() const { return world_; }
    LayerDispatcher& dispatcher() { return dispatcher_; }
    btDbvtBroadphase& broadphase() { return broadphase_; }

    // Sweeps a moving body against tunnelling: `innerRadius` is the radius within which its
    // centre cannot leave its shape (0: never sweeps), `thinnestObstacle` the smallest inner
    // radius of what it may hit. Its centre can only pass the middle of an obstacle, and come
    // out on the wrong side, when it moves further than the sum of the two in a step: only then
    // is the step swept.
    static void setSweep(btRigidBody& body, float innerRadius, float thinnestObstacle);

    // The settings in force, read back from the world, for benchmarks to print.
    std::string settings() const;

    // Who hears of solved contacts (none: nobody).
    void setSolveListener(SolveListener* listener) { solver_.listener = listener; }

  private:
    class SweepWorld final : public btDiscreteDynamicsWorld {
      public:
        SweepWorld(LayerDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                   btConstraintSolver& solver, btCollisionConfiguration& config);

      protected:
        void predictUnconstraintMotion(btScalar step) override;
        void createPredictiveContacts(btScalar step) override;
        void integrateTransforms(btScalar step) override;

      private:
        LayerDispatcher& dispatcher_;
    };

    // Broadphase pairs for solid contacts, whatever the layers (LayerDispatcher decides those):
    // never with a trigger (the trigger pass finds its contacts), never between two bodies that
    // cannot move each other.
    class SolidPairs final : public btOverlapFilterCallback {
      public:
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    class ListenedSolver final : public btSequentialImpulseConstraintSolver {
      public:
        btScalar solveGroup(btCollisionObject** bodies, int bodyCount,
                            btPersistentManifold** manifolds, int manifoldCount,
                            btTypedConstraint** constraints, int constraintCount,
                            const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                            btDispatcher* dispatcher) override;

        SolveListener* listener = nullptr;
    };

    btDefaultCollisionConfiguration config_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    LayerDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    SolidPairs filter_;
    ListenedSolver solver_;
    SweepWorld world_;
};

}  // namespace eng
