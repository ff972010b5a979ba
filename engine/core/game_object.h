#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

// A scene object: a transform, a name, a tag, a physics layer, an activation flag and an ordered
// list of components. Created and owned by a Scene (Scene::create, Scene::createTemplate,
// Scene::instantiate); destroyed with Scene::destroy, which takes effect at the end of the frame.
class GameObject final : public Object, public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Scene& scene, std::string name, bool isTemplate);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Scene& scene() { return *scene_; }
    const Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; a layer outside is clamped to it (a misuse)

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Part of a template: never live, never gets calls; copied with Scene::instantiate.
    bool isTemplate() const { return template_; }
    bool isDestroyed() const { return destroyed_; }

    // Adds a component; it becomes live at once unless the object is not live yet.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() {
        return firstComponent<T>();
    }
    template <class T>
    const T* getComponent() const {
        return firstComponent<T>();
    }
    // This object or its descendants, depth first in hierarchy order; inactive ones only when
    // includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        return firstInChildren<T>(includeInactive);
    }
    template <class T>
    const T* getComponentInChildren(bool includeInactive = false) const {
        return firstInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        return allInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<const T*> getComponentsInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = allInChildren<T>(includeInactive);
        return {all.begin(), all.end()};
    }

    // Calls `fn` on this object and its descendants in hierarchy order until it returns false.
    void visitHierarchy(bool includeInactive,
                        const std::function<bool(const GameObject&)>& fn) const;

    // Hook delivery: only live components are called.
    void sendTriggerEnter(Component& other);
    void sendTriggerStay(Component& other);
    void sendTriggerLeave(Component& other);
    void sendPointerDown();
    void sendPointerUp();
    void sendPause(bool paused);

    std::weak_ptr<const void> lifeToken() const override { return weak_from_this(); }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    // dynamic_cast walks the whole class tree of every component it tries; a final type can only
    // be the exact type, which one type_info comparison decides (the per-frame searches look
    // through every object of the scene).
    template <class T>
    static T* componentAs(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    // The searches behind the accessors, which hand out const components from a const object.
    template <class T>
    T* firstComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* firstInChildren(bool includeInactive) const {
        T* found = nullptr;
        visitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.firstComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> allInChildren(bool includeInactive) const {
        std::vector<T*> out;
        visitHierarchy(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go.components_)
                if (auto* t = componentAs<T>(c.get()); t && !c->destroyed_) out.push_back(t);
            return true;
        });
        return out;
    }

    void attachComponent(std::shared_ptr<Component> c);
    // Recomputes active-in-hierarchy for this subtree and runs enable/disable steps.
    void refreshActivation();
    bool parentActive() const;
    template <class Fn>
    void forEachLiveComponent(Fn&& fn);

    Scene* scene_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_;
    bool pending_ = false;  // created in a build or copy that has not finished yet
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

// Component accessors that need GameObject's definition.
inline Transform& Component::transform() {
    return owner_->transform();
}
inline const Transform& Component::transform() const {
    return owner_->transform();
}
inline Scene& Component::scene() {
    return owner_->scene();
}
inline const Scene& Component::scene() const {
    return owner_->scene();
}

}  // namespace eng
