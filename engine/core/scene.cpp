/*
 * Keeps the objects of a scene and drives their components through creation, start, per-step calls
 * and destruction. New objects join objects_ and a root list; those made pending go live when
 * awaken runs over their tree, at the end of instantiate or in finishBuild. Components that ask
 * for step calls sit in the phase lists as raw pointers, and a phase passes over them until
 * runPendingStarts has started them. Destruction only queues; flushDestroyed runs the final
 * callbacks, then clears the raw pointers before it frees what they point at.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/action.h"
#include "engine/core/engine.h"

namespace eng {

namespace {

// Points every reference into the original tree at its counterpart in the copy.
class RemapVisitor final : public ReferenceVisitor {
  public:
    explicit RemapVisitor(const std::unordered_map<const Object*, const Object*>& map)
        : map_(map) {}

    using ReferenceVisitor::visit;
    void visit(std::string_view, RefBase& ref) override { remap(ref); }
    void visit(std::string_view, Action& action) override {
        remap(action.target);
        remap(action.object);
    }

  private:
    void remap(RefBase& ref) {
        if (const Object* target = ref.object())
            if (const auto it = map_.find(target); it != map_.end()) ref.reset(it->second);
    }
    const std::unordered_map<const Object*, const Object*>& map_;
};

void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

}  // namespace

Scene::Scene(Engine& engine, int buildIndex) : engine_(&engine), buildIndex_(buildIndex) {}

Scene::~Scene() {
    for (const auto& list : {roots_, templates_})
        for (Transform* root : list) destroy(root->gameObject());
    flushDestroyed();
}

GameObject& Scene::makeObject(std::string name, bool isTemplate, bool pending) {
    auto object = std::make_shared<GameObject>(*this, std::move(name), isTemplate);
    object->pending_ = pending;
    objects_.push_back(object);
    object->transform().attach(nullptr, SIZE_MAX);
    return *object;
}

GameObject& Scene::create(std::string name, Transform* parent) {
    const bool inTemplate = parent && parent->gameObject().isTemplate();
    // A child of a pending parent is pending too, even after the build, because awaken will reach
    // it with that parent. Objects in a template are not pending, since they never go live.
    const bool pending = !inTemplate && (building_ || (parent && parent->gameObject().pending_));
    GameObject& object = makeObject(std::move(name), inTemplate, pending);
    if (parent) object.transform().setParent(parent, false);
    return object;
}

GameObject& Scene::createTemplate(std::string name) {
    return makeObject(std::move(name), true, false);
}

GameObject& Scene::instantiate(const GameObject& original) {
    std::unordered_map<const Object*, const Object*> map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;

    // Copy the tree; nothing in it is live until the references are remapped.
    std::vector<std::pair<const GameObject*, Transform*>> work{{&original, nullptr}};
    // The stack takes children in reverse so that they pop in order, and setParent then appends
    // them in order. For A with children B and C, and D under B, the copies are made as A, B, D,
    // C; pushed forwards, C would become A's first child.
    while (!work.empty()) {
        auto [from, parent] = work.back();
        work.pop_back();
        GameObject& to = makeObject(from->name(), false, true);
        to.tag_ = from->tag_;
        to.layer_ = from->layer_;
        to.activeSelf_ = from->activeSelf_;
        const Transform& ft = from->transform();
        // Direct writes skip markMoved, which holds because a new transform starts with
        // worldDirty_ set and nothing has read its matrix yet.
        to.transform_.localPosition_ = ft.localPosition_;
        to.transform_.localRotation_ = ft.localRotation_;
        to.transform_.localScale_ = ft.localScale_;
        if (parent) to.transform_.setParent(parent, false);
        to.refreshActivation();
        map[from] = &to;
        map[&from->transform()] = &to.transform();
        pairs.emplace_back(from, &to);
        const auto& kids = ft.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            work.emplace_back(&(*it)->gameObject(), &to.transform());
    }
    for (auto& [from, to] : pairs) {
        for (const auto& c : from->components_) {
            if (c->destroyed_) continue;
            auto copy = c->clone();
            map[c.get()] = copy.get();
            to->attachComponent(std::move(copy));
        }
    }
    // Remapping waits until the copied components are all in the map: a component on the root may
    // refer to one on the last child.
    RemapVisitor remap(map);
    for (auto& [from, to] : pairs)
        for (const auto& c : to->components_) c->fields(remap);

    GameObject& root = *pairs.front().second;
    // During a build the copy stays pending, and finishBuild awakens it with the other roots.
    if (!building_) awaken(root);
    return root;
}

// Clears pending on the whole tree before the first lifecycle call, so that such a call already
// finds the tree's other objects out of the pending state.
void Scene::awaken(GameObject& root) {
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* go : subtree) go->pending_ = false;
    for (GameObject* go : subtree) {
        if (!go->activeInHierarchy_ || go->destroyed_) continue;
        // The size is read afresh on each pass, so components appended meanwhile are reached, and
        // keep holds the current one through its call.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto keep = go->components_[i];
            keep->refreshLifecycle();
        }
    }
}

void Scene::finishBuild() {
    // Cleared first, so that an instantiate made from the lifecycle calls below awakens its own
    // copy. roots_ is copied because those calls can add or re-parent roots while the loop runs.
    building_ = false;
    const auto rootsNow = roots_;
    for (Transform* root : rootsNow) awaken(root->gameObject());
}

void Scene::registerComponent(Component& c) {
    const uint8_t phases = c.phases();
    if (phases & Component::kPhysicsStep) physicsList_.push_back(&c);
    if (phases & Component::kFrame) frameList_.push_back(&c);
    if (phases & Component::kAfterFrame) afterFrameList_.push_back(&c);
}

void Scene::queueStart(Component& c) {
    c.startQueued_ = true;
    pendingStarts_.push_back(c.self_);
}

void Scene::runPendingStarts() {
    // The batch is moved out, so starts queued by an onStart go into a fresh list and the outer
    // loop runs them in this same call.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const auto& weak : batch) {
            const auto c = weak.lock();
            if (!c) continue;
            c->startQueued_ = false;
            if (!c->started_ && c->isLive()) {
                c->started_ = true;
                c->onStart();
            }
        }
    }
}

template <class Fn>
void Scene::runPhase(std::vector<Component*>& list, Fn&& call) {
    // Components added during the phase wait for the next one; destroyed ones stay in the list
    // (destruction is deferred) but are no longer live.
    const size_t count = list.size();
    // An index survives the list being reallocated when a call registers a component; with 3
    // entries at the start, a fourth added meanwhile is not visited.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->started_ && c->isLive()) call(*c);
    }
}

void Scene::runPhysicsStep() {
    runPhase(physicsList_, [](Component& c) { c.onPhysicsStep(); });
}
void Scene::runFrame() {
    runPhase(frameList_, [](Component& c) { c.onFrame(); });
}
void Scene::runAfterFrame() {
    runPhase(afterFrameList_, [](Component& c) { c.onAfterFrame(); });
}

void Scene::sendPause(bool paused) {
    const auto snapshot = objects_;
    for (const auto& go : snapshot)
        if (!go->destroyed_) go->sendPause(paused);
}

void Scene::trackInterpolation(Transform& t, bool on) {
    std::erase(interpolated_, &t);
    if (on) interpolated_.push_back(&t);
}

void Scene::recordPhysicsStep() {
    for (Transform* t : interpolated_)
        if (t->gameObject().activeInHierarchy()) t->recordStep();
}

void Scene::applyDrawInterpolation(float alpha) {
    for (Transform* t : interpolated_) t->applyInterpolation(alpha);
}

void Scene::destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(object.weak_from_this());
}

void Scene::destroy(Component& component) {
    componentDestroyQueue_.push_back(component.self_);
}

void Scene::destroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* go : subtree) go->destroyed_ = true;  // no longer live: nothing starts now
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            const auto c = go->components_[i];  // kept alive through its own calls
            if (!c->destroyed_) tearDown(*c);
        }
    }
    root.transform_.detach();
}

// onDisable comes before onDestroy, and each is skipped when its flag is not set. destroyed_ is
// set last, and callers test it so that a component queued twice is torn down once.
void Scene::tearDown(Component& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.created_) c.onDestroy();
    c.destroyed_ = true;
}

void Scene::flushDestroyed() {
    bool any = false;
    // Callbacks may queue more destruction, so this repeats until both queues are empty. With a
    // parent and its child both queued, parent first, the child is torn down along with it and its
    // own entry is skipped.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& weak : objects)
            if (const auto go = weak.lock(); go && !go->destroyed_) {
                destroyNow(*go);
                any = true;
            }
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const auto& weak : components) {
            const auto c = weak.lock();
            if (!c || c->destroyed_) continue;
            tearDown(*c);
            any = true;
        }
    }
    if (!any) return;
    // Drop raw pointers first, then let the objects and components go.
    for (auto* list : {&physicsList_, &frameList_, &afterFrameList_})
        std::erase_if(*list, [](Component* c) { return c->destroyed_; });
    for (const auto& go : objects_)
        std::erase_if(go->components_, [](const auto& c) { return c->destroyed_; });
    // Must come before objects_ is thinned, as the test reads each transform's object.
    std::erase_if(interpolated_, [](Transform* t) { return t->gameObject().isDestroyed(); });
    std::erase_if(objects_, [](const auto& go) { return go->destroyed_; });
}

namespace {
// For "HUD/Score" the head is HUD, and Score is then looked up among its children. If that fails,
// the next sibling named HUD is tried. Inactive objects match; destroyed ones do not.
GameObject* findIn(const std::vector<Transform*>& level, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* t : level) {
        if (t->gameObject().isDestroyed() || t->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return &t->gameObject();
        if (GameObject* found = findIn(t->children(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::find(std::string_view path) const {
    return findIn(roots_, path);
}
GameObject* Scene::findTemplate(std::string_view path) const {
    return findIn(templates_, path);
}

}  // namespace eng
