/*
 * Stores each transform's placement relative to its parent and derives the world placement on
 * demand. A local setter writes its value and calls markMoved, which marks the whole subtree
 * stale, and localToWorld rebuilds a stale matrix from the parent's when it is next read. World
 * setters convert into the parent's space and go through the local ones. Drawing takes a separate
 * path: recordStep and applyInterpolation build an override matrix that drawMatrix reads and the
 * world getters ignore.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/misuse.h"
#include "engine/core/scene.h"

namespace eng {

namespace {
// Shared by all transforms, so that two moves do not get the same number; a version of 0 means
// markMoved has not yet run.
uint64_t gVersionCounter = 0;

// With scale (2, 3, 4) turned 90 degrees about z, the first column is (0, 2, 0), and undoing the
// turn puts the 2 back on the diagonal. Whatever lies off the diagonal, such as skew from rotated
// non-uniform parents, is dropped.
Vec3 scaleOf(const Mat4& world, Quat rotation) {
    // Undo the rotation; the diagonal of what is left is the scale.
    const Mat3 s = glm::transpose(glm::mat3_cast(rotation)) * Mat3(world);
    return {s[0][0], s[1][1], s[2][2]};
}
}  // namespace

std::weak_ptr<const void> Transform::lifeToken() const {
    return owner_->lifeToken();
}

Vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markMoved();
}
void Transform::setLocalRotation(Quat r) {
    localRotation_ = glm::normalize(r);
    markMoved();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markMoved();
}
void Transform::setLocalEulerAngles(Vec3 degrees) {
    setLocalRotation(fromEuler(degrees));
}

const Mat4& Transform::localToWorld() const {
    // A parent at x = 10 with scale 2 and a child at local x = 3 give world x = 10 + 2 * 3 = 16.
    // The cached result holds only as long as later changes go through markMoved.
    if (worldDirty_) {
        const Mat4 local = composeTrs(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::position() const {
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}

Vec3 Transform::lossyScale() const {
    return scaleOf(localToWorld(), rotation());
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? Vec3(parent_->worldToLocal() * Vec4(p, 1.0f)) : p);
}

void Transform::setRotation(Quat r) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(fromEuler(degrees));
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1.0f));
}
Vec3 Transform::transformDirection(Vec3 local) const {
    return rotation() * local;
}
Vec3 Transform::inverseTransformDirection(Vec3 world) const {
    return glm::inverse(rotation()) * world;
}
// The 0 in w leaves out the translation that the 1 in transformPoint brings in.
Vec3 Transform::transformVector(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 0.0f));
}
Vec3 Transform::inverseTransformVector(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 0.0f));
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_->scene().roots();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Transform* Transform::child(int index) {
    return const_cast<Transform*>(std::as_const(*this).child(index));
}

const Transform* Transform::child(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= children_.size()) {
        misuse("Transform::child", "'" + gameObject().name() + "' has no child " +
                                       std::to_string(index) + " (it has " +
                                       std::to_string(children_.size()) + ")");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) {
        misuse("Transform::setParent", "'" + gameObject().name() +
                                           "' cannot be the child of its own descendant '" +
                                           parent->gameObject().name() + "'; its parent stays");
        return;
    }
    // Both are read before detach clears parent_, on which they depend.
    const Mat4 oldWorld = localToWorld();
    const Quat oldRotation = rotation();
    detach();
    attach(parent, parent ? parent->children_.size() : SIZE_MAX);
    if (keepWorld) {
        const Mat4 parentInverse = parent ? parent->worldToLocal() : Mat4(1.0f);
        // A child at world x = 16 put under an unrotated parent at x = 10 with scale 2 gets local
        // x = 3, and its world scale of 1 becomes a local 0.5.
        const Mat4 local = parentInverse * oldWorld;
        localPosition_ = Vec3(local[3]);
        localRotation_ =
            glm::normalize(parent ? glm::inverse(parent->rotation()) * oldRotation : oldRotation);
        localScale_ = scaleOf(local, localRotation_);
    }
    markMoved();
    owner_->refreshActivation();
}

void Transform::attach(Transform* parent, size_t index) {
    parent_ = parent;
    auto& list = parent ? parent->children_ : owner_->scene().rootList(owner_->isTemplate());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), this);
}

void Transform::detach() {
    auto& list = parent_ ? parent_->children_ : owner_->scene().rootList(owner_->isTemplate());
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
}

void Transform::markMoved() {
    worldDirty_ = true;
    version_ = ++gVersionCounter;
    // Told after the flag and version are set, so a listener that asks for the position gets the
    // new one.
    if (moveListener_) moveListener_->transformMoved(*this);
    for (Transform* c : children_) c->markMoved();
}

void Transform::setInterpolateDrawing(bool on) {
    if (interpolate_ == on) return;
    interpolate_ = on;
    recorded_ = false;
    if (!on) drawOverride_.reset();
    owner_->scene().trackInterpolation(*this, on);
}

void Transform::recordStep() {
    previous_ = current_;
    current_ = {position(), rotation(), lossyScale()};
    // The first record has no earlier step, so both placements are made equal and drawing does not
    // slide in from the default one at the origin.
    if (!recorded_) previous_ = current_;
    recorded_ = true;
}

void Transform::applyInterpolation(float alpha) {
    if (!recorded_) return;
    // An alpha of 0 gives the older placement and 1 the newer; between x = 4 and x = 8, 0.25 draws
    // at 5.
    drawOverride_ = composeTrs(glm::mix(previous_.position, current_.position, alpha),
                               glm::slerp(previous_.rotation, current_.rotation, alpha),
                               glm::mix(previous_.scale, current_.scale, alpha));
}

Mat4 Transform::drawMatrix() const {
    // An override is already a world matrix, so no parent is applied to it; a child without one
    // multiplies onto its parent's and follows.
    if (drawOverride_) return *drawOverride_;
    const Mat4 local = composeTrs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->drawMatrix() * local : local;
}

}  // namespace eng
