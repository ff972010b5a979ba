#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Transform;

// Hears of every move of a transform in the world (its own change or a parent's), so that a
// system need not ask every transform it follows whether it moved.
class MoveListener {
  public:
    virtual void transformMoved(Transform& moved) = 0;

  protected:
    ~MoveListener() = default;
};

// Position, rotation and scale of a game object relative to its parent, with the world placement
// derived from the chain of parents. Euler angles are in degrees, applied about z, then x, then
// y. Children are kept in order; index 0 is the first child.
class Transform final : public Object {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;

    GameObject& gameObject() { return *owner_; }
    const GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat r);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    // World scale as far as a scale can express it (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat r);
    void setEulerAngles(Vec3 degrees);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;  // rotation only
    Vec3 inverseTransformDirection(Vec3 world) const;
    Vec3 transformVector(Vec3 local) const;  // rotation and scale
    Vec3 inverseTransformVector(Vec3 world) const;
    Vec3 forward() const { return transformDirection({0, 0, 1}); }
    Vec3 up() const { return transformDirection({0, 1, 0}); }
    Vec3 right() const { return transformDirection({1, 0, 0}); }

    Transform* parent() { return parent_; }
    const Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or null (and a misuse) when there is none.
    Transform* child(int index);
    const Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    bool isChildOf(const Transform& ancestor) const;
    // Re-parents (nullptr = scene root). keepWorld: the world placement stays and the local
    // values change; otherwise the local values stay and the world placement follows the parent.
    // A parent under this transform (or this transform itself) is refused: the parent stays.
    void setParent(Transform* parent, bool keepWorld = true);

    // Bumped on every change that can move this transform in the world (own or a parent's), so
    // that other systems (physics volumes) can tell when content moved an object.
    uint64_t version() const { return version_; }
    // One listener per transform (the physics module's, for a rigid body's object); null for none.
    void setMoveListener(MoveListener* listener) { moveListener_ = listener; }
    MoveListener* moveListener() const { return moveListener_; }

    // Drawing may show a body between two physics steps: an interpolated world matrix that the
    // renderer uses instead of the simulated one (children follow it). Simulation never reads it.
    void setDrawOverride(std::optional<Mat4> world) { drawOverride_ = world; }
    Mat4 drawMatrix() const;

    // For objects without a rigid body that content moves in physics steps (a camera following a
    // body): drawn between their placements at the end of the last two steps. A body's draw pose
    // is the physics module's alone (PhysicsWorld::render); never flag a body's transform.
    void setInterpolateDrawing(bool on);
    bool interpolatesDrawing() const { return interpolate_; }

    std::weak_ptr<const void> lifeToken() const override;

  private:
    friend class GameObject;
    friend class Scene;

    void markMoved();
    void attach(Transform* parent, size_t index);
    void detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    uint64_t version_ = 0;
    MoveListener* moveListener_ = nullptr;
    std::optional<Mat4> drawOverride_;

    // Placements at the end of the last two physics steps, while interpolate_ is on.
    struct Placement {
        Vec3 position{0, 0, 0};
        Quat rotation = kIdentityRotation;
        Vec3 scale{1, 1, 1};
    };
    void recordStep();
    void applyInterpolation(float alpha);
    bool interpolate_ = false;
    bool recorded_ = false;
    Placement previous_, current_;
};

}  // namespace eng
