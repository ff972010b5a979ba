#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/misuse.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/debug_wireframe.h"
#include "engine/physics/impacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/physics/sphere_volume.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/physics/volume.h"

namespace eng {

namespace {

// Bullet's damping keeps (1 − d)^Δt of the velocity per step; drag keeps e^(−drag·Δt).
btScalar dampingFor(float drag) {
    // Solving (1 − d)^Δt = e^(−drag·Δt) gives d = 1 − e^(−drag), whatever the step: drag 0 gives
    // 0, drag 1 about 0.632. A negative drag counts as 0.
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

btTransform placement(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

// Box margins sit inside Bullet's boxes; a thin box (a stop line) needs a thinner margin.
std::unique_ptr<btCollisionShape> makeShape(const WorldShape& shape) {
    // Keeps a volume scaled to nothing from giving Bullet a shape of zero size.
    constexpr float kMinimum = 1e-4f;
    if (shape.kind == WorldShape::Kind::Sphere)
        return std::make_unique<btSphereShape>(std::max(shape.radius, kMinimum));
    const Vec3 half = glm::max(shape.halfExtents, Vec3(kMinimum));
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    // At most half the smallest half extent: (1, 1, 0.05) gives a margin of 0.025 in place of
    // Bullet's 0.04.
    box->setMargin(std::min(CONVEX_DISTANCE_MARGIN, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

// The radius within which a shape's centre cannot leave it: the sweep guard's threshold.
float innerRadius(const WorldShape& shape) {
    if (shape.kind == WorldShape::Kind::Sphere) return shape.radius;
    // The nearest face decides: a box of half extents (2, 1, 0.1) has inner radius 0.1.
    return std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
}

// Calls `fn` for every broadphase leaf whose (fattened) box meets the query box.
template <class Fn>
class LeafVisitor final : public btDbvt::ICollide {
  public:
    // Holds `fn` by reference, so the visitor must not outlive the call that made it.
    explicit LeafVisitor(Fn& fn) : fn_(fn) {}
    void Process(const btDbvtNode* leaf) override {
        // The broadphase's leaves carry proxies, and a proxy's client object is the collision
        // object added with it.
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        fn_(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

  private:
    Fn& fn_;
};

}  // namespace

class PhysicsWorld::Impl final : public SolveListener {
  public:
    explicit Impl(PhysicsWorld& owner)
        : owner_(owner),
          world_(bullet_.world()),
          dispatcher_(bullet_.dispatcher()),
          broadphase_(bullet_.broadphase()) {
        // Only contacts Bullet solves can knock: those between resting objects hold impulses of
        // earlier steps, and are not even looked at.
        bullet_.setSolveListener(this);
    }

    void solved(btCollisionObject* const* bodies, int bodyCount,
                btPersistentManifold* const* manifolds, int manifoldCount) override {
        for (int i = 0; i < bodyCount; ++i)
            if (bodies[i]->getUserIndex() == kBodySim)
                watch(*static_cast<BodySim*>(bodies[i]->getUserPointer()));
        addImpacts(manifolds, manifoldCount, impacts_);
    }

    ~Impl() {
        // Components may outlive the world: unlink them, then take every object out of Bullet
        // before the records that own them go.
        for (auto& body : bodies_) {
            world_.removeRigidBody(body->bullet.get());
            unlisten(*body);
            body->body->sim_.set(nullptr);
        }
        for (auto& volume : volumes_) {
            if (volume->object) world_.removeCollisionObject(volume->object.get());
            volume->volume->sim_.set(nullptr);
        }
    }

    std::string bulletSettings() const { return bullet_.settings(); }

    Vec3 gravity() const { return fromBullet(world_.getGravity()); }
    void setGravity(Vec3 gravity) {
        world_.setGravity(toBullet(gravity));
        // Bullet hands new world gravity to active bodies only; this reaches the sleeping ones
        // too, and keeps bodies that do not use gravity at zero.
        for (auto& body : bodies_) applyGravity(*body);
    }

    size_t bodyCount() const { return bodies_.size(); }
    size_t awakeBodyCount() const {
        // Kinematic bodies are left out, since they never sleep and would always count.
        return static_cast<size_t>(
            std::count_if(bodies_.begin(), bodies_.end(),
                          [](const auto& sim) { return sim->awake && !sim->body->isKinematic(); }));
    }
    size_t volumeCount() const { return volumes_.size(); }

    // --- registration ---

    void add(Volume& volume) {
        auto owned = std::make_unique<VolumeSim>();
        VolumeSim& sim = *owned;
        sim.volume = &volume;
        sim.transform = &volume.transform();
        sim.world = &owner_;
        sim.serial = nextSerial_++;
        sim.trigger = volume.isTrigger();
        sim.index = volumes_.size();
        if (freeSlots_.empty()) {
            sim.slot = static_cast<uint32_t>(slots_.size());
            slots_.push_back(&sim);
        } else {
            sim.slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[sim.slot] = &sim;
        }
        volumes_.push_back(std::move(owned));
        volume.sim_.set(&sim);
        if (sim.trigger) triggers_.push_back(&sim);

        sim.shape = makeShape(volume.scaledShape(volume.transform().lossyScale()));
        sim.syncedScale = volume.transform().lossyScale();
        const RigidBody* body = volume.gameObject().getComponent<RigidBody>();
        sim.body = body ? body->sim_.get() : nullptr;
        if (sim.body && !sim.trigger) {
            sim.body->solids.push_back(&sim);
            rebuildBody(*sim.body);
        } else {
            attachStandalone(sim);
        }
    }

    void remove(Volume& volume) {
        VolumeSim& sim = *volume.sim_.get();
        if (sim.object) {
            world_.removeCollisionObject(sim.object.get());
            unlistStandalone(sim);
        } else if (sim.body) {
            std::erase(sim.body->solids, &sim);
            rebuildBody(*sim.body);
        }
        if (sim.trigger) std::erase(triggers_, &sim);
        slots_[sim.slot] = nullptr;
        freeSlots_.push_back(sim.slot);
        volume.sim_.set(nullptr);
        // The last record takes the freed place: its place among the standalone ones moves too.
        VolumeSim* last = volumes_.back().get();
        const bool relist = last != &sim && last->object;
        if (relist) unlistStandalone(*last);
        eraseRecord(volumes_, sim.index);
        if (relist) listStandalone(*last);
    }

    void add(RigidBody& body) {
        auto owned = std::make_unique<BodySim>();
        BodySim& sim = *owned;
        sim.body = &body;
        sim.transform = &body.transform();
        sim.world = &owner_;
        sim.index = bodies_.size();
        // A second body on one object would take the first one's ear: then every body is asked.
        if (sim.transform->moveListener()) askEveryBody_ = true;
        sim.transform->setMoveListener(&sim);
        bodies_.push_back(std::move(owned));
        body.sim_.set(&sim);

        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sim.empty);
        sim.bullet = bodyPool_.make(info);
        sim.bullet->setUserPointer(&sim);
        sim.bullet->setUserIndex(kBodySim);
        const Transform& t = body.transform();
        placeBody(sim, t.position(), t.rotation());
        sim.syncedVersion = t.version();
        sim.syncedScale = t.lossyScale();

        for (const auto& component : body.gameObject().components()) {
            auto* volume = dynamic_cast<Volume*>(component.get());
            if (!volume || !volume->sim_) continue;
            VolumeSim& v = *volume->sim_.get();
            v.body = &sim;
            if (v.trigger) continue;
            detachStandalone(v);
            sim.solids.push_back(&v);
        }
        rebuildBody(sim);
        if (body.isKinematic()) {
            kinematics_.push_back(&sim);
            sim.kinematicVelocity = body.velocity_;
            sim.kinematicAngularVelocity = body.angularVelocity_;
        } else {
            sim.bullet->setLinearVelocity(toBullet(body.velocity_));
            sim.bullet->setAngularVelocity(toBullet(body.angularVelocity_));
        }
    }

    void remove(RigidBody& body) {
        BodySim& sim = *body.sim_.get();
        body.velocity_ = body.velocity();
        body.angularVelocity_ = body.angularVelocity();
        world_.removeRigidBody(sim.bullet.get());
        for (const auto& component : body.gameObject().components()) {
            auto* volume = dynamic_cast<Volume*>(component.get());
            if (!volume || !volume->sim_ || volume->sim_->body != &sim) continue;
            VolumeSim& v = *volume->sim_.get();
            v.body = nullptr;
            if (!v.trigger) attachStandalone(v);
        }
        if (sim.drawOverride) body.transform().setDrawOverride(std::nullopt);
        if (body.isKinematic()) std::erase(kinematics_, &sim);
        if (sim.hasPending) std::erase(pending_, &sim);
        if (sim.watchedIn == watchRound_) std::erase(watched_, &sim);
        if (sim.movedListed) std::erase(moved_, &sim);
        unlisten(sim);
        body.sim_.set(nullptr);
        eraseRecord(bodies_, sim.index);
    }

    void settingsChanged(BodySim& sim, bool kinematicChanged) {
        if (kinematicChanged) {
            // The body goes on with the motion it had, whichever kind it becomes.
            const bool wasKinematic = !sim.body->isKinematic();
            const Vec3 velocity =
                wasKinematic ? sim.kinematicVelocity : fromBullet(sim.bullet->getLinearVelocity());
            const Vec3 angular = wasKinematic ? sim.kinematicAngularVelocity
                                              : fromBullet(sim.bullet->getAngularVelocity());
            sim.kinematicVelocity = velocity;
            sim.kinematicAngularVelocity = angular;
            if (wasKinematic)
                std::erase(kinematics_, &sim);
            else
                kinematics_.push_back(&sim);
            rebuildBody(sim);  // Bullet sorts bodies into its lists when they are added
            sim.bullet->setLinearVelocity(toBullet(velocity));
            sim.bullet->setAngularVelocity(toBullet(angular));
        } else {
            applySettings(sim);
        }
    }

    void teleport(BodySim& sim, Vec3 position, Quat rotation) {
        Transform& t = sim.body->transform();
        t.setPosition(position);
        t.setRotation(rotation);
        // Uses the pose read back from the transform, so Bullet gets what the transform reports.
        // Storing the version keeps syncFromContent() from placing the body a second time.
        placeBody(sim, t.position(), t.rotation());
        sim.syncedVersion = t.version();
    }

    void motionPending(BodySim& sim) { pending_.push_back(&sim); }
    void layerChanged() { filtersDirty_ = true; }
    void bodyMoved(BodySim& sim, const Transform& moved) {
        if (&moved == writingBack_ || sim.movedListed) return;  // the step's own write
        sim.movedListed = true;
        moved_.push_back(&sim);
    }
    void shapeChanged() { shapesDirty_ = true; }

    // --- the step ---

    void simulate(float step) {
        // Must come before updateSweeps(), as a shape rebuilt here can change the thinnest
        // obstacle.
        syncFromContent();
        if (obstaclesChanged_) updateSweeps();
        applyPendingMotion(step);
        stepBullet(step);
        writeBack();
        // After writeBack(), which moves the transforms that volumes riding on a body follow.
        followBodies();
        // Every pair added names a trigger. With none registered, pairs left from earlier steps
        // name removed triggers, which resolve() would refuse, so no event is lost.
        if (triggers_.empty()) return;
        findContacts();
        deliverContacts();
    }

    Impacts& impacts() { return impacts_; }

    void setDrawing(bool drawing) {
        drawing_ = drawing;
        if (drawing) return;
        // render() returns early from now on, so an override left in place would freeze the body's
        // drawn pose.
        for (auto& owned : bodies_) clearDrawOverride(*owned);
    }
    bool drawing() const { return drawing_; }

    void render(float alpha) {
        if (!drawing_) return;
        for (auto& owned : bodies_) {
            BodySim& sim = *owned;
            Transform& t = sim.body->transform();
            if (t.interpolatesDrawing()) {
                // The core would draw it a second time, from other poses.
                misuse("PhysicsWorld", "the body '" + t.gameObject().name() +
                                           "' has its transform flagged to interpolate its "
                                           "drawing, which is the physics module's; unflagged");
                t.setInterpolateDrawing(false);
            }
            // Every body the simulation moves is drawn between its last two steps, so nothing
            // judders when frames and steps run at different rates; the body's own interpolation
            // setting is kept for what reads it. A body content moved since the step is drawn
            // where content put it.
            if (sim.previousPosition != sim.currentPosition && t.version() == sim.syncedVersion) {
                const Vec3 position = glm::mix(sim.previousPosition, sim.currentPosition, alpha);
                const Quat rotation = glm::slerp(sim.previousRotation, sim.currentRotation, alpha);
                t.setDrawOverride(composeTrs(position, rotation, t.lossyScale()));
                sim.drawOverride = true;
            } else {
                clearDrawOverride(sim);
            }
        }
    }

    std::vector<Volume*> overlapSphere(Vec3 centre, float radius) {
        // Content may have moved things since the last step; syncing and refreshing the boxes
        // makes the answer match the transforms as they stand now.
        syncFromContent();
        refreshBoxes();
        WorldShape query;
        query.kind = WorldShape::Kind::Sphere;
        query.centre = centre;
        query.radius = radius;
        Vec3 min, max;
        worldBounds(query, min, max);
        std::vector<VolumeSim*> found;
        forEachCandidate(min, max, [&](VolumeSim& sim) {
            // Candidates come from box tests, and a body offers all its solids, so the exact
            // shapes decide. Triggers are found as well as solids.
            if (overlaps(query, placedShape(sim))) found.push_back(&sim);
        });
        // The tree's order shifts as Bullet rebalances it; sorting by serial returns volumes in
        // the order they were registered.
        std::sort(found.begin(), found.end(),
                  [](const VolumeSim* a, const VolumeSim* b) { return a->serial < b->serial; });
        std::vector<Volume*> out;
        out.reserve(found.size());
        for (VolumeSim* sim : found) out.push_back(sim->volume);
        return out;
    }

    void debugDraw(std::vector<DebugLine>& out) {
        constexpr Color kTrigger{0.2f, 1.0f, 0.3f}, kStatic{0.6f, 0.6f, 0.6f},
            kKinematic{1.0f, 0.2f, 1.0f}, kAwake{1.0f, 0.6f, 0.1f}, kAsleep{0.3f, 0.5f, 1.0f};
        for (auto& owned : volumes_) {
            const VolumeSim& sim = *owned;
            Color color = kStatic;
            // Tested first, so a trigger that rides on a body still shows as a trigger.
            if (sim.trigger)
                color = kTrigger;
            else if (sim.body && sim.body->body->isKinematic())
                color = kKinematic;
            else if (sim.body)
                color = sim.body->bullet->isActive() ? kAwake : kAsleep;
            appendWireframe(placedShape(*owned), color, out);
        }
    }

  private:
    static void clearDrawOverride(BodySim& sim) {
        // Clears only an override that render() set, so one set by other code stays.
        if (!sim.drawOverride) return;
        sim.body->transform().setDrawOverride(std::nullopt);
        sim.drawOverride = false;
    }

    template <class Record>
    static void eraseRecord(std::vector<std::unique_ptr<Record>>& list, size_t index) {
        // Fills the gap with the last record in constant time: erasing index 1 of 5 moves the
        // record at 4 to 1. Records keep their addresses, so pointers to the others hold, but the
        // list's order changes; anything that needs registration order must use the serials.
        if (index + 1 != list.size()) {
            list[index] = std::move(list.back());
            list[index]->index = index;
        }
        list.pop_back();
    }

    int layerOf(const BodySim& sim) const { return sim.body->gameObject().layer(); }
    int layerOf(const VolumeSim& sim) const { return sim.volume->gameObject().layer(); }

    void addToWorld(btCollisionObject& object, int layer) {
        // The layer must be 0 to 31, or the shift is undefined. Layer 31 gives a negative int with
        // the right bit set, which is enough because LayerDispatcher tests the bits with &.
        const int group = static_cast<int>(1u << layer);
        const int mask = static_cast<int>(owner_.layers_.mask(layer));
        if (auto* rigid = btRigidBody::upcast(&object))
            world_.addRigidBody(rigid, group, mask);
        else
            world_.addCollisionObject(&object, group, mask);
    }

    void setFilter(btCollisionObject& object, int layer) {
        // Changes the bits in the existing proxy, so the object need not leave the world;
        // LayerDispatcher reads them in the next step. The object must already be in the world, or
        // there is no proxy.
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        proxy->m_collisionFilterGroup = static_cast<int>(1u << layer);
        proxy->m_collisionFilterMask = static_cast<int>(owner_.layers_.mask(layer));
        // Contacts found under the old layers must not act any more.
        broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
        // A body resting on something it no longer meets has to wake to fall. Bullet ignores this
        // unforced call for static and kinematic objects.
        object.activate();
    }

    static void applySurface(btCollisionObject& object, const Volume& volume) {
        object.setFriction(volume.friction());
        object.setRestitution(volume.bounciness());
        const auto* sphere = dynamic_cast<const SphereVolume*>(&volume);
        // A box gets zero explicitly, since its body may have had a sphere's surface before.
        const float rolling = sphere ? sphere->rollingFriction() : 0.0f;
        object.setRollingFriction(rolling);
        object.setSpinningFriction(rolling);
    }

    // A volume's own Bullet object, static for Bullet, placed where its object stands.
    void attachStandalone(VolumeSim& sim) {
        sim.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *sim.object;
        object.setCollisionShape(sim.shape.get());
        object.setUserPointer(&sim);
        object.setUserIndex(kVolumeSim);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (sim.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        if (!sim.trigger) obstaclesChanged_ = true;
        // Static objects sleep, as Bullet's own static bodies do: a sleeping sphere on the ground
        // then costs no narrowphase at all.
        object.setActivationState(ISLAND_SLEEPING);
        applySurface(object, *sim.volume);
        const WorldShape& shape = placedShape(sim);
        object.setWorldTransform(placement(shape.centre, shape.rotation));
        sim.syncedVersion = sim.volume->transform().version();
        addToWorld(object, layerOf(sim));
        listStandalone(sim);
    }

    void detachStandalone(VolumeSim& sim) {
        if (!sim.object) return;
        world_.removeCollisionObject(sim.object.get());
        unlistStandalone(sim);
        sim.object.reset();
        if (!sim.trigger) obstaclesChanged_ = true;
    }

    void rebuildShape(VolumeSim& sim) {
        sim.shapeDirty = false;
        const Vec3 scale = sim.volume->transform().lossyScale();
        sim.syncedScale = scale;
        // Forces placedShape() to recompute, since a new size can leave the transform's version as
        // it was. The value stands for "no version".
        sim.placedVersion = ~0ull;
        // The old shape lives until Bullet no longer refers to it.
        auto old = std::move(sim.shape);
        sim.shape = makeShape(sim.volume->scaledShape(scale));
        if (sim.object) {
            detachStandalone(sim);
            attachStandalone(sim);
        } else if (sim.body) {
            rebuildBody(*sim.body);
        }
    }

    void placeBody(BodySim& sim, Vec3 position, Quat rotation) {
        btRigidBody& bullet = *sim.bullet;
        const btTransform pose = placement(position, rotation);
        bullet.setCenterOfMassTransform(pose);
        // A teleport carries no velocity, kinematic bodies included.
        bullet.setInterpolationWorldTransform(pose);
        bullet.activate(true);
        sim.awake = true;
        watch(sim);
        if (bullet.getBroadphaseHandle()) world_.updateSingleAabb(&bullet);
        sim.previousPosition = sim.currentPosition = position;
        sim.previousRotation = sim.currentRotation = rotation;
    }

    void rebuildBody(BodySim& sim) {
        btRigidBody& bullet = *sim.bullet;
        // On the first call, from add(), the body is not in the world yet.
        if (bullet.getBroadphaseHandle()) world_.removeRigidBody(&bullet);
        // Held until the function returns, because the Bullet body points at the old compound
        // until setCollisionShape().
        auto oldCompound = std::move(sim.compound);
        sim.syncedScale = sim.body->transform().lossyScale();
        btCollisionShape* shape = &sim.empty;
        // A single centred solid is used directly, so Bullet can choose the exact sphere–box
        // algorithm by shape type without going through a compound. Other cases need the compound
        // to carry the offsets.
        if (sim.solids.size() == 1 && sim.solids[0]->volume->centre() == Vec3(0)) {
            shape = sim.solids[0]->shape.get();
        } else if (!sim.solids.empty()) {
            sim.compound = std::make_unique<btCompoundShape>(false);
            for (VolumeSim* solid : sim.solids) {
                btTransform local = btTransform::getIdentity();
                // The offset scales with the object: centre (0, 1, 0) at scale 2 sits at (0, 2,
                // 0). Only an origin is needed, as the volumes share the body's object and so its
                // rotation.
                local.setOrigin(toBullet(solid->volume->centre() * sim.syncedScale));
                sim.compound->addChildShape(local, solid->shape.get());
            }
            shape = sim.compound.get();
        }
        bullet.setCollisionShape(shape);
        obstaclesChanged_ = true;  // it may have been a kinematic obstacle, or shrunk
        // After the shape is set, because the inertia is computed from it, and before the body is
        // added, because Bullet then files it by its static and kinematic flags.
        applySettings(sim);
        addToWorld(bullet, layerOf(sim));
    }

    void applyGravity(BodySim& sim) {
        btRigidBody& bullet = *sim.bullet;
        const bool falls = sim.body->useGravity() && !sim.body->isKinematic();
        int flags = bullet.getFlags();
        // Bullet gives world gravity to bodies without this flag whenever they are added, so a
        // zero gravity alone would be lost at the next rebuildBody().
        flags = falls ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
        bullet.setFlags(flags);
        bullet.setGravity(falls ? world_.getGravity() : btVector3(0, 0, 0));
    }

    void applySettings(BodySim& sim) {
        const RigidBody& body = *sim.body;
        btRigidBody& bullet = *sim.bullet;
        const bool kinematic = body.isKinematic();
        // Mass 0 is infinite to Bullet: a kinematic body pushes others and is not pushed back.
        const btScalar mass = kinematic ? 0 : body.simulatedMass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) bullet.getCollisionShape()->calculateLocalInertia(mass, inertia);
        bullet.setMassProps(mass, inertia);  // mass 0 marks it static: undone below
        int flags = bullet.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        bullet.setCollisionFlags(flags);
        bullet.updateInertiaTensor();
        bullet.setDamping(dampingFor(body.drag()), dampingFor(body.angularDrag()));
        applyGravity(sim);
        // Kinematic bodies never sleep, so that what they push wakes up.
        if (kinematic)
            bullet.forceActivationState(DISABLE_DEACTIVATION);
        else if (bullet.getActivationState() == DISABLE_DEACTIVATION)
            bullet.forceActivationState(ACTIVE_TAG);
        // Wakes a dynamic body and restarts its sleep timer, so new settings act at once; a
        // kinematic one keeps DISABLE_DEACTIVATION. Bullet's unforced calls cannot leave that
        // state, hence the forced one above for a body that turns dynamic.
        bullet.activate(true);

        // The first solid volume gives the surface; the smallest gives the sweep threshold.
        float guard = 0;
        // Without solids the guard stays 0, which turns the sweep off.
        if (!sim.solids.empty()) {
            applySurface(bullet, *sim.solids.front()->volume);
            guard = innerRadius(sim.solids.front()->volume->scaledShape(sim.syncedScale));
            for (const VolumeSim* solid : sim.solids)
                guard = std::min(guard, innerRadius(solid->volume->scaledShape(sim.syncedScale)));
        }
        sim.sweepRadius = kinematic ? 0 : guard;
        applySweep(sim);
        // LayerDispatcher reads this index while sweeping, to let continuous bodies hit moving
        // ones.
        bullet.setUserIndex2(
            body.collisionDetection() == CollisionDetection::Continuous ? kContinuousSweep : 0);
        if (kinematic) obstaclesChanged_ = true;  // an obstacle for the sweeps
    }

    // Continuous bodies sweep against moving bodies too, of any size: they keep the plain rule.
    void applySweep(BodySim& sim) {
        const bool continuous = sim.body->collisionDetection() == CollisionDetection::Continuous;
        // A sphere of radius 0.5, with a wall 0.1 thick (inner radius 0.05) as the thinnest
        // obstacle, is swept when it moves more than 0.55 in a step, or more than 0.5 if
        // continuous.
        BulletWorld::setSweep(*sim.bullet, sim.sweepRadius, continuous ? 0 : thinnestObstacle_);
    }

    // Discrete bodies sweep against static and kinematic solids only, so only the thinnest of
    // those decides how far a body may move in a step without a sweep.
    void updateSweeps() {
        obstaclesChanged_ = false;
        float thinnest = std::numeric_limits<float>::infinity();
        const auto consider = [&](const VolumeSim& solid, Vec3 scale) {
            thinnest = std::min(thinnest, innerRadius(solid.volume->scaledShape(scale)));
        };
        // A solid with its own object belongs to no body, so it is a static obstacle. Solids on
        // dynamic bodies are left out of both loops.
        for (const auto& volume : volumes_)
            if (volume->object && !volume->trigger) consider(*volume, volume->syncedScale);
        for (const auto& body : bodies_)
            if (body->body->isKinematic())
                for (const VolumeSim* solid : body->solids) consider(*solid, body->syncedScale);
        // With no obstacles at all, 0 makes each body's own radius the threshold; infinity would
        // switch the sweeps off.
        if (thinnest == std::numeric_limits<float>::infinity()) thinnest = 0;
        // Bodies added or changed in the meantime already took the stored value through
        // applySettings().
        if (thinnest == thinnestObstacle_) return;
        thinnestObstacle_ = thinnest;
        for (auto& body : bodies_)
            if (!body->body->isKinematic()) applySweep(*body);
    }

    // The shape where its object stands now; recomputed only when the transform moved.
    const WorldShape& placedShape(VolumeSim& sim) {
        // The returned reference points into the record and changes with the next recompute, so it
        // should not be held across a move of the volume.
        const uint64_t version = sim.volume->transform().version();
        if (sim.placedVersion != version) {
            sim.placed = sim.volume->worldShape();
            sim.placedVersion = version;
        }
        return sim.placed;
    }

    // Layer changes, matrix edits and content's moves since the last step. Bodies are visited one
    // by one only when a layer changed, else only those whose transforms moved, in record order;
    // volumes one by one only when a layer or a shape changed, else only those without a body,
    // which content may have moved.
    void syncFromContent() {
        const bool matrixEdited = owner_.layers_.revision() != appliedRevision_;
        appliedRevision_ = owner_.layers_.revision();
        const bool refilter = matrixEdited || filtersDirty_;
        bool visitVolumes = refilter || shapesDirty_;
        filtersDirty_ = shapesDirty_ = false;
        if (refilter || askEveryBody_) {
            for (auto& owned : bodies_) {
                BodySim& sim = *owned;
                if (sim.filterDirty || matrixEdited) {
                    sim.filterDirty = false;
                    setFilter(*sim.bullet, layerOf(sim));
                }
                followContent(sim, visitVolumes);
            }
        } else {
            std::sort(moved_.begin(), moved_.end(),
                      [](const BodySim* a, const BodySim* b) { return a->index < b->index; });
            for (BodySim* sim : moved_) followContent(*sim, visitVolumes);
        }
        for (BodySim* sim : moved_) sim->movedListed = false;
        moved_.clear();
        if (!visitVolumes) {
            followBodies();
            return;
        }
        for (size_t i = 0; i < volumes_.size(); ++i) {
            VolumeSim& sim = *volumes_[i];
            if (sim.shapeDirty) rebuildShape(sim);
            if (!sim.object) continue;
            if (sim.filterDirty || matrixEdited) {
                sim.filterDirty = false;
                setFilter(*sim.object, layerOf(sim));
            }
            syncVolume(sim);
        }
    }

    // A body content moved is placed where its transform now stands.
    void followContent(BodySim& sim, bool& visitVolumes) {
        const Transform& t = *sim.transform;
        if (t.version() == sim.syncedVersion) return;
        // A new scale resizes the body's volumes, which rebuilds the body.
        if (t.lossyScale() != sim.syncedScale) {
            for (VolumeSim* solid : sim.solids) solid->shapeDirty = true;
            if (!sim.solids.empty()) visitVolumes = true;
        }
        placeBody(sim, t.position(), t.rotation());
        sim.syncedVersion = t.version();
    }

    static void unlisten(BodySim& sim) {
        if (sim.transform->moveListener() == &sim) sim.transform->setMoveListener(nullptr);
    }

    // Volumes without a body that content (or a body they ride on) moved, in registration order.
    // Re-placing one may re-list it, at the same place.
    void followBodies() {
        for (size_t i = 0; i < standalone_.size(); ++i) syncVolume(*standalone_[i]);
    }

    // The standalone list follows the record list's order, so that volumes move in Bullet in the
    // same order whichever list is walked.
    void listStandalone(VolumeSim& sim) { standalone_.insert(standaloneAt(sim.index), &sim); }
    void unlistStandalone(VolumeSim& sim) { standalone_.erase(standaloneAt(sim.index)); }
    std::vector<VolumeSim*>::iterator standaloneAt(size_t index) {
        return std::lower_bound(
            standalone_.begin(), standalone_.end(), index,
            [](const VolumeSim* listed, size_t wanted) { return listed->index < wanted; });
    }

    void syncVolume(VolumeSim& sim) {
        const Transform& t = sim.volume->transform();
        if (t.version() == sim.syncedVersion) return;
        // rebuildShape() attaches a new object at the current pose and stores the version itself;
        // the other branch keeps the object and does both by hand.
        if (t.lossyScale() != sim.syncedScale) {
            rebuildShape(sim);
        } else {
            const WorldShape& shape = placedShape(sim);
            sim.object->setWorldTransform(placement(shape.centre, shape.rotation));
            world_.updateSingleAabb(sim.object.get());
            sim.syncedVersion = t.version();
        }
        if (!sim.trigger) wakeBodiesNear(sim);
    }

    // Bullet does not wake a sleeping body when a static object is moved into it.
    void wakeBodiesNear(VolumeSim& sim) {
        Vec3 min, max;
        worldBounds(placedShape(sim), min, max);
        // Meeting boxes are enough to wake a body, so one that is merely close may wake as well;
        // it falls asleep again by itself.
        forEachLeaf(min, max, [](const btCollisionObject& object) {
            if (object.getUserIndex() == kBodySim)
                const_cast<btCollisionObject&>(object).activate();
        });
    }

    void applyPendingMotion(float step) {
        for (BodySim* pending : pending_) {
            BodySim& sim = *pending;
            sim.hasPending = false;
            btRigidBody& bullet = *sim.bullet;
            const Vec3 change = sim.pendingAcceleration * step + sim.pendingVelocityChange;
            sim.pendingAcceleration = sim.pendingVelocityChange = Vec3(0);
            if (sim.body->isKinematic()) continue;
            bullet.setLinearVelocity(bullet.getLinearVelocity() + toBullet(change));
            bullet.activate(true);
        }
        pending_.clear();
    }

    void stepBullet(float step) {
        float fastest = 0;
        for (const BodySim* sim : kinematics_)
            fastest = std::max(fastest, glm::length(sim->kinematicVelocity));
        const int substeps = substepsFor(fastest * step);
        const float substep = step / static_cast<float>(substeps);
        for (int i = 0; i < substeps; ++i) {
            moveKinematics(substep);
            world_.stepSimulation(substep, 0);
        }
        boxesFresh_ = false;
    }

    // Kinematic bodies move before Bullet steps; Bullet reads their velocity from the move.
    void moveKinematics(float substep) {
        for (BodySim* kinematic : kinematics_) {
            BodySim& sim = *kinematic;
            btTransform next;
            btTransformUtil::integrateTransform(
                sim.bullet->getWorldTransform(), toBullet(sim.kinematicVelocity),
                toBullet(sim.kinematicAngularVelocity), substep, next);
            sim.bullet->setWorldTransform(next);
        }
    }

    // Lists a body for the next pose write-back.
    void watch(BodySim& sim) {
        if (sim.watchedIn == watchRound_) return;
        sim.watchedIn = watchRound_;
        watched_.push_back(&sim);
    }

    // The bodies that can have moved since the last write-back: those awake then, those Bullet
    // solved in the step (every awake dynamic body), the kinematic ones and those content placed.
    // A body stays listed while awake, and for one write-back after it fell asleep, which makes
    // its previous pose its current one. Any other body lies asleep where it was.
    void writeBack() {
        for (BodySim* kinematic : kinematics_) watch(*kinematic);
        writing_.swap(watched_);
        watched_.clear();
        ++watchRound_;
        for (BodySim* listed : writing_) {
            BodySim& sim = *listed;
            sim.previousPosition = sim.currentPosition;
            sim.previousRotation = sim.currentRotation;
            // Bodies woken in this step moved in it, and so did those that fell asleep in it.
            const bool wasAwake = sim.awake;
            sim.awake = sim.bullet->isActive();
            if (!wasAwake && !sim.awake) continue;
            watch(sim);
            const btTransform& pose = sim.bullet->getWorldTransform();
            sim.currentPosition = fromBullet(pose.getOrigin());
            sim.currentRotation = glm::normalize(fromBullet(pose.getRotation()));
            Transform& t = *sim.transform;
            writingBack_ = &t;
            t.setPosition(sim.currentPosition);
            t.setRotation(sim.currentRotation);
            writingBack_ = nullptr;
            sim.syncedVersion = t.version();
        }
        writing_.clear();
    }

    // Broadphase boxes at the step's final poses (Bullet refreshes them at the next step's start).
    void refreshBoxes() {
        // One refresh serves every query until the next step. Objects that content moves in
        // between get their own box updated as they are synced.
        if (boxesFresh_) return;
        world_.updateAabbs();
        boxesFresh_ = true;
    }

    template <class Fn>
    void forEachLeaf(Vec3 min, Vec3 max, Fn&& fn) {
        // `fn` must not start another query, as each walk uses the same leafStack_, nor add or
        // remove objects, which would change the tree being walked.
        LeafVisitor<Fn> visitor(fn);
        const btDbvtVolume box = btDbvtVolume::FromMM(toBullet(min), toBullet(max));
        // Bullet's broadphase keeps two trees, one for objects that moved lately and one for
        // settled ones, so both must be searched; an object is in one of them at a time.
        for (const btDbvt& tree : broadphase_.m_sets)
            tree.collideTVNoStackAlloc(tree.m_root, box, leafStack_, visitor);
    }

    // Every registered volume whose broadphase box meets the query box.
    template <class Fn>
    void forEachCandidate(Vec3 min, Vec3 max, Fn&& fn) {
        forEachLeaf(min, max, [&](const btCollisionObject& object) {
            if (object.getUserIndex() == kVolumeSim) {
                fn(*static_cast<VolumeSim*>(object.getUserPointer()));
            } else if (object.getUserIndex() == kBodySim) {
                // The tree has one leaf for the whole body, so solids outside the query box come
                // along; callers must test the exact shapes.
                for (VolumeSim* solid : static_cast<BodySim*>(object.getUserPointer())->solids)
                    fn(*solid);
            }
        });
    }

    void findContacts() {
        refreshBoxes();
        // begin(), the add() calls below and finish() in deliverContacts() form one round and must
        // run in that order.
        pairs_.begin();
        const LayerMatrix& layers = owner_.layers_;
        for (VolumeSim* trigger : triggers_) {
            const WorldShape& shape = placedShape(*trigger);
            const int layer = layerOf(*trigger);
            const GameObject* object = &trigger->volume->gameObject();
            Vec3 min, max;
            worldBounds(shape, min, max);
            forEachCandidate(min, max, [&](VolumeSim& other) {
                // An object does not trigger itself, even through a second volume.
                if (&other == trigger || &other.volume->gameObject() == object) return;
                // Volumes of one body move together, so their overlap says nothing new.
                if (other.body && other.body == trigger->body) return;
                // At least one side must ride on a body; two standalone volumes make no contact,
                // even when content moves them.
                if (!other.body && !trigger->body) return;
                // Two triggers each find the other, and the one registered first adds the pair: of
                // serials 3 and 8, the search from 3 adds it and the search from 8 stops here.
                if (other.trigger && other.serial < trigger->serial) return;  // reported there
                if (!layers.collides(layer, layerOf(other))) return;
                if (!overlaps(shape, placedShape(other))) return;
                // Stored as serials and slots rather than pointers, since either volume may be
                // gone by the time the contact is delivered.
                pairs_.add(trigger->serial, trigger->slot, other.serial, other.slot);
            });
        }
    }

    VolumeSim* resolve(uint32_t slot, uint32_t serial) const {
        // If serial 7 held slot 3 and was removed, and serial 9 now has that slot, a pair naming 7
        // gets null and not the newcomer.
        VolumeSim* sim = slot < slots_.size() ? slots_[slot] : nullptr;
        return sim && sim->serial == serial ? sim : nullptr;
    }

    // Both sides hear of the other; a side that left the simulation meanwhile hears nothing.
    void deliverContacts() {
        using Change = TriggerPairs::Change;
        // The search is over by now, so a handler that adds or removes volumes does not disturb a
        // walk over triggers_ or the tree.
        pairs_.finish([this](const TriggerPairs::Pair& pair, Change change) {
            for (int side = 0; side < 2; ++side) {
                // Looked up again for each side, because the first side's handler may have removed
                // either volume.
                VolumeSim* a = resolve(pair.slotA, pair.serialA());
                VolumeSim* b = resolve(pair.slotB, pair.serialB());
                if (!a || !b) return;
                // Side 0 tells A's object about B, side 1 tells B's object about A.
                GameObject& receiver = (side == 0 ? a : b)->volume->gameObject();
                Volume& other = *(side == 0 ? b : a)->volume;
                if (change == Change::Enter)
                    receiver.sendTriggerEnter(other);
                else if (change == Change::Stay)
                    receiver.sendTriggerStay(other);
                else
                    receiver.sendTriggerLeave(other);
            }
        });
    }

    PhysicsWorld& owner_;
    // Declared before the references below, which are bound to its parts, and before the records,
    // so it is destroyed after them. The destructor therefore has to take their objects out of the
    // world first.
    BulletWorld bullet_;
    btDiscreteDynamicsWorld& world_;
    LayerDispatcher& dispatcher_;
    btDbvtBroadphase& broadphase_;

    std::vector<std::unique_ptr<VolumeSim>> volumes_;
    BodyPool bodyPool_;  // outlives the records whose Bullet bodies it holds
    std::vector<std::unique_ptr<BodySim>> bodies_;
    std::vector<VolumeSim*> triggers_;    // in registration order
    std::vector<VolumeSim*> standalone_;  // those with their own object, in record order
    std::vector<BodySim*> kinematics_;
    std::vector<BodySim*> pending_;  // bodies with forces or impulses for the next step
    std::vector<BodySim*> watched_;  // for the next pose write-back (watchRound_)
    std::vector<BodySim*> writing_;  // the list being written back, kept for its memory
    uint32_t watchRound_ = 1;
    std::vector<BodySim*> moved_;             // bodies whose transforms moved since the last step
    const Transform* writingBack_ = nullptr;  // a body's transform the step is writing
    bool askEveryBody_ = false;
    bool filtersDirty_ = false;      // a layer changed since the last step
    bool shapesDirty_ = false;       // a volume's shape or surface changed since the last step
    std::vector<VolumeSim*> slots_;  // slot → live record, for contacts that outlive one
    std::vector<uint32_t> freeSlots_;
    uint32_t nextSerial_ = 1;
    uint64_t appliedRevision_ = 0;
    bool boxesFresh_ = false;
    bool drawing_ = true;
    Impacts impacts_;
    bool obstaclesChanged_ = true;
    float thinnestObstacle_ = 0;  // smallest inner radius of a static or kinematic solid
    TriggerPairs pairs_;
    btNodeStack leafStack_;
};

// Impl only keeps the reference while it is built and reads nothing through it yet.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

std::string PhysicsWorld::bulletSettings() const {
    return impl_->bulletSettings();
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->gravity();
}
void PhysicsWorld::setGravity(Vec3 gravity) {
    impl_->setGravity(gravity);
}

std::vector<Volume*> PhysicsWorld::overlapSphere(Vec3 centre, float radius) {
    return impl_->overlapSphere(centre, radius);
}

int PhysicsWorld::substepsFor(float travel) {
    // Rounded up, then held in range: a travel of 2.5 times kMaxKinematicTravel asks for 3
    // substeps, and a travel of 0 still gets 1. At the cap, a substep may cover more than
    // kMaxKinematicTravel.
    const int needed = static_cast<int>(std::ceil(travel / kMaxKinematicTravel));
    return std::clamp(needed, 1, kMaxSubsteps);
}

void PhysicsWorld::debugDraw(std::vector<DebugLine>& out) {
    impl_->debugDraw(out);
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodyCount();
}
size_t PhysicsWorld::awakeBodyCount() const {
    return impl_->awakeBodyCount();
}
size_t PhysicsWorld::volumeCount() const {
    return impl_->volumeCount();
}

void PhysicsWorld::simulate(Engine& engine, float step) {
    if (engine.time().frameCount != impactsFrame_) {
        impl_->impacts() = {};
        impactsFrame_ = engine.time().frameCount;
    }
    impl_->simulate(step);
}

Impacts PhysicsWorld::impacts(const Engine& engine) const {
    return engine.time().frameCount == impactsFrame_ ? impl_->impacts() : Impacts{};
}

void PhysicsWorld::setDrawing(bool drawing) {
    impl_->setDrawing(drawing);
}
bool PhysicsWorld::drawing() const {
    return impl_->drawing();
}

void PhysicsWorld::render(Engine& engine) {
    impl_->render(engine.time().interpolation);
}

void PhysicsWorld::add(Volume& volume) {
    impl_->add(volume);
}
void PhysicsWorld::remove(Volume& volume) {
    impl_->remove(volume);
}
void PhysicsWorld::add(RigidBody& body) {
    impl_->add(body);
}
void PhysicsWorld::remove(RigidBody& body) {
    impl_->remove(body);
}
void PhysicsWorld::settingsChanged(BodySim& body, bool kinematicChanged) {
    impl_->settingsChanged(body, kinematicChanged);
}
void PhysicsWorld::teleport(BodySim& body, Vec3 position, Quat rotation) {
    impl_->teleport(body, position, rotation);
}
void PhysicsWorld::motionPending(BodySim& body) {
    impl_->motionPending(body);
}
void PhysicsWorld::bodyMoved(BodySim& body, const Transform& moved) {
    impl_->bodyMoved(body, moved);
}
void BodySim::transformMoved(Transform& moved) {
    world->bodyMoved(*this, moved);
}
void PhysicsWorld::layerChanged() {
    impl_->layerChanged();
}
void PhysicsWorld::shapeChanged() {
    impl_->shapeChanged();
}

}  // namespace eng
