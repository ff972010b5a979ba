#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/module.h"
#include "engine/physics/debug_line.h"
#include "engine/physics/impacts.h"
#include "engine/physics/layer_matrix.h"

namespace eng {

class RigidBody;
class Transform;
class Volume;
struct VolumeSim;
struct BodySim;

// The physics module: a Bullet world that simulates the live rigid bodies and volumes of its
// engine's running scene. Add it to the engine before the renderer and before any scene loads;
// volumes and bodies find it through their scene's engine (without one they do not simulate).
//
// One physics step (Module::simulate, after the step's physics-step calls):
//  1. layer changes and matrix edits since the last step re-filter contacts;
//  2. content's moves since the last step: bodies whose transform content moved are teleported
//     there; volumes without a body follow their transforms; scale changes resize the shapes;
//  3. forces and impulses added since the last step act;
//  4. Bullet steps once, or in substeps when a kinematic body would travel more than
//     kMaxKinematicTravel in the step (so a fast kinematic body cannot jump a small one);
//  5. moving bodies write their poses to their transforms (sleeping ones cost nothing);
//  6. the step's trigger contacts are found on those final poses and delivered.
// Drawing (Module::render, while drawing() is on): bodies with interpolation on are drawn between
// their last two poses. With drawing off (headless runs: nothing draws) bodies are drawn where
// they stand; the simulation is the same either way.
//
// Bodies sleep once they have stayed slow (0.8 units/s, 1 rad/s) for a second; a sleeping body
// costs nothing until something touches or moves it, or content sets its motion.
//
// Trigger contacts. Two volumes are in contact in a step when at least one is a trigger, at least
// one belongs to a rigid body (dynamic or kinematic), they are on different objects and bodies,
// their layers meet in the layer matrix, and their shapes truly overlap at the end of the step
// (not merely their bounding boxes). The components of both objects get, with the other volume:
//   onTriggerEnter  in the first step of contact;
//   onTriggerStay   in every later step of contact (a body asleep inside keeps staying);
//   onTriggerLeave  in the first step without contact: the shapes parted, or a layer change or
//                   matrix edit stopped their layers meeting.
// A volume that stops being live while in contact (volume disabled, object deactivated, destroyed
// or unloaded) gets no leave and causes none: its contacts end silently. Live again while
// overlapping, it enters anew.
//
// What a contact callback may do, and when it takes effect:
//  - destroy objects: at the end of the frame (Scene::destroy); until then the object keeps
//    simulating and its contacts keep coming;
//  - deactivate objects or disable volumes: at once; the rest of the step's calls to and about
//    them are skipped, without a leave (a disabled rigid body leaves its volumes in place, static);
//  - change layers, the layer matrix or volume settings: from the next step;
//  - move objects, set positions, velocities, add forces: read by the next step;
//  - copy templates: the new volumes take part from the next step.
// Within a step the calls come in a fixed order, by the order the volumes were registered.
class PhysicsWorld final : public Module {
  public:
    // Kinematic travel per substep. Bullet moves a kinematic body before it finds contacts, so a
    // body travelling further than a small body's size in one go can jump it. Measured with a
    // 1.5-deep kinematic box in a field of spheres of diameter 1.25: without substeps spheres
    // pass through it from 100 units per second on; with at most 1 unit per substep (under the
    // spheres' size) none does up to 140.
    static constexpr float kMaxKinematicTravel = 1.0f;
    static constexpr int kMaxSubsteps = 8;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The layer collision matrix: a project setting, read at the start of every step.
    LayerMatrix& layers() { return layers_; }
    const LayerMatrix& layers() const { return layers_; }

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Every live volume, on any layer, trigger or solid, whose shape overlaps the sphere, in
    // registration order. Sees content's moves made since the last step.
    std::vector<Volume*> overlapSphere(Vec3 centre, float radius);

    // Substeps for a step in which the fastest kinematic body travels `travel`.
    static int substepsFor(float travel);

    // Whether render() computes interpolated draw poses; on by default. Off, it clears them.
    void setDrawing(bool drawing);
    bool drawing() const;

    // Wireframes of all live volumes, appended to `out`: triggers green, static solids grey,
    // kinematic bodies magenta, awake dynamic bodies orange, sleeping ones blue.
    void debugDraw(std::vector<DebugLine>& out);

    // How the Bullet world is tuned (contact algorithms, solver, sleeping), for benchmarks.
    std::string bulletSettings() const;

    size_t bodyCount() const;
    // Dynamic bodies awake after the last step (those the step moved).
    size_t awakeBodyCount() const;
    size_t volumeCount() const;

    // The knocks of the engine's current frame's steps (none in a frame without steps).
    Impacts impacts(const Engine& engine) const;

    void simulate(Engine& engine, float step) override;
    void render(Engine& engine) override;

  private:
    friend class Volume;
    friend class RigidBody;
    friend struct BodySim;
    class Impl;

    void add(Volume& volume);
    void remove(Volume& volume);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    // A body's mass, drag, gravity, detection or kinematic setting changed.
    void settingsChanged(BodySim& body, bool kinematicChanged);
    // Content set a body's pose through the body.
    void teleport(BodySim& body, Vec3 position, Quat rotation);
    // Content changed what the next step must pick up: a body's pending forces (the first since
    // the last step), an object's layer, a volume's shape or surface.
    void motionPending(BodySim& body);
    void layerChanged();
    void shapeChanged();
    // Something moved the body's transform (content, or a parent the step moved).
    void bodyMoved(BodySim& body, const Transform& moved);

    LayerMatrix layers_;
    std::unique_ptr<Impl> impl_;
    long impactsFrame_ = -1;
};

}  // namespace eng
