/*
 * Carries out the changes to a scene object that reach beyond its own fields: layer and activation
 * changes, new components, hierarchy walks and hook delivery. setActive stores the object's own
 * flag; refreshActivation then combines it with the parent's state and passes any change down the
 * tree. Component steps and hooks may edit the object while it is being walked, so the activation
 * and hook loops allow for a component list that grows under them.
 */
#include "engine/core/game_object.h"

#include <string>

#include "engine/core/misuse.h"
#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), transform_(*this), name_(std::move(name)), template_(isTemplate) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // Layer 40 becomes 31 and -3 becomes 0, each with a log line, and the call goes on with the
    // clamped value.
    if (layer < 0 || layer > 31) {
        const int clamped = layer < 0 ? 0 : 31;
        misuse("GameObject::setLayer", "layer " + std::to_string(layer) + " of '" + name_ +
                                           "' is outside 0..31; it is " + std::to_string(clamped));
        layer = clamped;
    }
    if (layer == layer_) return;
    layer_ = layer;
    for (const auto& c : components_)
        if (!c->destroyed_) c->onLayerChanged();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivation();
}

bool GameObject::parentActive() const {
    const Transform* p = transform_.parent();
    // A root has no parent to hold it back, so its own flag alone decides.
    return !p || p->gameObject().activeInHierarchy_;
}

void GameObject::refreshActivation() {
    const bool now = activeSelf_ && parentActive();
    const bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // A child depends only on its own flag and this result, so without a change here the subtree
    // needs no visit. Switching on an object under an inactive parent ends at this line.
    if (!changed) return;
    // Parents before children, components in order: the same order as a scene load.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto keep = components_[i];  // a step may add components
        keep->refreshLifecycle();
    }
    const auto children = transform_.children();  // a step may re-parent
    for (Transform* child : children) child->gameObject().refreshActivation();
}

void GameObject::attachComponent(std::shared_ptr<Component> c) {
    // The owner must be set before the lifecycle refresh, because a component reaches its
    // transform and scene through it.
    c->owner_ = this;
    c->self_ = c;
    components_.push_back(c);
    if (!template_) scene_->registerComponent(*c);
    c->refreshLifecycle();
}

void GameObject::visitHierarchy(bool includeInactive,
                                const std::function<bool(const GameObject&)>& fn) const {
    // Iterative pre-order walk; stops as soon as fn returns false.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Skipping an object drops its whole subtree, as children are pushed only after their
        // parent was visited.
        if (go->destroyed_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (!fn(*go)) return;
        const auto& kids = go->transform_.children();
        // Pushed last to first, so with children A and B, A and its descendants are visited before
        // B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
}

template <class Fn>
void GameObject::forEachLiveComponent(Fn&& fn) {
    // By index: a call may add components. No component is freed before the frame's end
    // (Scene::flushDestroyed), so a plain pointer stays good through the call.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        // Liveness is read when a component's turn comes, so one that an earlier hook made not
        // live is passed over.
        if (component->isLive()) fn(*component);
    }
}

void GameObject::sendTriggerEnter(Component& other) {
    forEachLiveComponent([&](Component& c) { c.onTriggerEnter(other); });
}
void GameObject::sendTriggerStay(Component& other) {
    forEachLiveComponent([&](Component& c) { c.onTriggerStay(other); });
}
void GameObject::sendTriggerLeave(Component& other) {
    forEachLiveComponent([&](Component& c) { c.onTriggerLeave(other); });
}
void GameObject::sendPointerDown() {
    forEachLiveComponent([](Component& c) { c.onPointerDown(); });
}
void GameObject::sendPointerUp() {
    forEachLiveComponent([](Component& c) { c.onPointerUp(); });
}
void GameObject::sendPause(bool paused) {
    forEachLiveComponent([&](Component& c) { c.onPause(paused); });
}

}  // namespace eng
