#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/field_visitor.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Transform;
class Scene;

// The life cycle, in the order the engine runs it. "Live" means: the object is active in the
// hierarchy, the component is enabled, and the object belongs to a running scene (not to a
// template, and not to a scene that is still being built). Components that are not live get no
// calls at all.
//
//  1. onCreate     once, the first time the component is live. In a scene load the whole scene
//                  is built first; then every object, in hierarchy order, gets onCreate and
//                  onEnable for each of its components. A copy of a template gets the same, at
//                  once, inside the copy call.
//  2. onEnable     each time the component becomes live; the first time right after onCreate.
//     onDisable    each time it stops being live (object deactivated, component disabled,
//                  object destroyed, scene unloaded).
//  3. onStart      once, before the component's first onFrame and first onPhysicsStep. In a
//                  scene load, only after every onCreate and onEnable of that load. A component
//                  that becomes live during a frame starts at the next start point of the frame
//                  (the frame's beginning, after the physics steps, or after the per-frame steps).
//  4. onPhysicsStep  every physics step (zero or more per frame), before the simulation.
//     trigger hooks  after the simulation of each step, for the step's contacts.
//  5. onFrame      every frame; onAfterFrame every frame after all onFrame calls.
//  6. onDestroy    once, when a destruction takes effect at the end of the frame (after
//                  onDisable), if onCreate ran. Nothing calls the component afterwards.
//
// Pointer hooks come from the interface (engine/ui); onPause from the platform.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() { return *owner_; }
    const GameObject& gameObject() const { return *owner_; }
    Transform& transform();
    const Transform& transform() const;
    Scene& scene();
    const Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a running scene.
    bool isLive() const;

    // Type name used in the scene dump ("scr_Cup").
    virtual std::string typeName() const = 0;
    // The field list (see FieldVisitor).
    virtual void fields(FieldVisitor&) {}
    // A copy of this component, fields and all; references still point at the originals.
    virtual std::shared_ptr<Component> clone() const = 0;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onDestroy() {}
    // `other` is the volume in contact (engine/physics sends its volumes); the hooks mostly
    // need only its object.
    virtual void onTriggerEnter(Component& /*other*/) {}
    virtual void onTriggerStay(Component& /*other*/) {}
    virtual void onTriggerLeave(Component& /*other*/) {}
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPause(bool) {}
    // The object's physics layer changed; physics components re-filter on it.
    virtual void onLayerChanged() {}

    // Which per-step calls this type implements, so the scene calls only those.
    enum Phase : uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4 };
    virtual uint8_t phases() const { return 0; }

    std::weak_ptr<const void> lifeToken() const override { return self_; }

  private:
    friend class GameObject;
    friend class Scene;

    void refreshLifecycle();

    GameObject* owner_ = nullptr;
    std::weak_ptr<Component> self_;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

// Base for concrete components: supplies the type name, copying and the phase mask from the
// overrides that the type itself declares.
template <class Derived>
class Behaviour : public Component {
  public:
    std::string typeName() const override;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    uint8_t phases() const override {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&Derived::onPhysicsStep), void (Component::*)()>)
            mask |= kPhysicsStep;
        if constexpr (!std::is_same_v<decltype(&Derived::onFrame), void (Component::*)()>)
            mask |= kFrame;
        if constexpr (!std::is_same_v<decltype(&Derived::onAfterFrame), void (Component::*)()>)
            mask |= kAfterFrame;
        return mask;
    }
};

std::string demangledTypeName(const char* mangled);

template <class Derived>
std::string Behaviour<Derived>::typeName() const {
    return demangledTypeName(typeid(Derived).name());
}

}  // namespace eng
