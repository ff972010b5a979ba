#pragma once

// The physics world's records of live bodies and volumes, and the Bullet objects they own.
// Internal to engine/physics: only its .cpp files include Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/transform.h"
#include "engine/physics/body_pool.h"
#include "engine/physics/world_shape.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
class Volume;
struct BodySim;

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// What a Bullet collision object's user pointer points at (btCollisionObject::getUserIndex).
enum SimKind : int { kVolumeSim = 1, kBodySim = 2 };

struct VolumeSim {
    Volume* volume = nullptr;
    Transform* transform = nullptr;  // its object's, read every step
    PhysicsWorld* world = nullptr;
    uint32_t serial = 0;  // unique for the world's life; orders contacts
    uint32_t slot = 0;    // index in the world's slot table
    size_t index = 0;     // index in the world's record list
    bool trigger = false;
    bool shapeDirty = false;
    bool filterDirty = false;
    BodySim* body = nullptr;  // the body it belongs to (solid) or moves with (trigger)
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: triggers, and solids without a body
    uint64_t syncedVersion = 0;                 // transform version the object was placed at
    Vec3 syncedScale{1, 1, 1};
    WorldShape placed;  // cached world shape, valid at placedVersion
    uint64_t placedVersion = ~0ull;
};

// Listens to its object's transform, to hear when content moves the body.
struct BodySim final : MoveListener {
    void transformMoved(Transform& moved) override;

    // What every step reads first, together: whether content moved it, whether it is awake,
    // where it stood.
    Transform* transform = nullptr;  // its object's
    uint64_t syncedVersion = 0;      // transform version the body last wrote or was placed at
    BodyPool::Body bullet;
    bool awake = true;  // active after the last step
    bool filterDirty = false;
    bool hasPending = false;   // forces or impulses wait for the next step
    uint32_t watchedIn = 0;    // the pose write-back round that looks at it
    bool movedListed = false;  // listed as moved by content since the last step
    // The last two step poses, for interpolated drawing.
    Vec3 previousPosition{0, 0, 0}, currentPosition{0, 0, 0};
    Quat previousRotation = kIdentityRotation, currentRotation = kIdentityRotation;
    RigidBody* body = nullptr;
    PhysicsWorld* world = nullptr;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;  // when the shape is not one centred volume
    btEmptyShape empty;                         // when it has no solid volume
    std::vector<VolumeSim*> solids;
    Vec3 syncedScale{1, 1, 1};
    float sweepRadius = 0;  // its smallest solid's inner radius; 0 for kinematic bodies
    // Kinematic motion (Bullet derives a kinematic body's velocity from its moves).
    Vec3 kinematicVelocity{0, 0, 0};
    Vec3 kinematicAngularVelocity{0, 0, 0};
    // Forces and impulses since the last step, as velocity terms.
    Vec3 pendingAcceleration{0, 0, 0};
    Vec3 pendingVelocityChange{0, 0, 0};
    bool drawOverride = false;
};

}  // namespace eng
