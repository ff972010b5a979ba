#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Engine;

// All objects of one loaded scene: the live hierarchy, the templates that content copies from,
// and the per-step call lists. Created by the Engine when a scene loads, destroyed with it.
class Scene {
  public:
    Scene(Engine& engine, int buildIndex);
    Scene(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }
    int buildIndex() const { return buildIndex_; }

    // A new object at the root or under `parent` (keeping its default local values). Created
    // while the scene is being built, it becomes live when the build ends; otherwise at once.
    // Under a template parent it becomes part of that template.
    GameObject& create(std::string name, Transform* parent = nullptr);
    // A template root: never live, only copied.
    GameObject& createTemplate(std::string name);
    // A deep copy of `original` with its children and components; every reference held by a
    // copied component to an object, transform or component inside `original` points at the
    // counterpart in the copy; references outside stay. The copy is a root whose local values
    // are the original's, and its creation and enable steps run before this returns.
    GameObject& instantiate(const GameObject& original);

    // Destruction takes effect at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    const std::vector<Transform*>& roots() const { return roots_; }
    const std::vector<Transform*>& templates() const { return templates_; }
    // Finds a live object by path from a root: "Canvas/HUD/Score" (first match per step).
    GameObject* find(std::string_view path) const;
    GameObject* findTemplate(std::string_view path) const;
    size_t objectCount() const { return objects_.size(); }

    // Driven by the Engine.
    void finishBuild();
    void runPendingStarts();
    void runPhysicsStep();
    void runFrame();
    void runAfterFrame();
    void flushDestroyed();
    void sendPause(bool paused);
    // Transforms drawn between physics steps (Transform::setInterpolateDrawing).
    void recordPhysicsStep();
    void applyDrawInterpolation(float alpha);

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    std::vector<Transform*>& rootList(bool isTemplate) { return isTemplate ? templates_ : roots_; }
    void trackInterpolation(Transform& t, bool on);

    GameObject& makeObject(std::string name, bool isTemplate, bool pending);
    void registerComponent(Component& c);
    void queueStart(Component& c);
    void destroyNow(GameObject& object);
    // How every component ends, alone or with its object: disable step, destroy step, gone.
    void tearDown(Component& c);
    void awaken(GameObject& root);
    template <class Fn>
    void runPhase(std::vector<Component*>& list, Fn&& call);

    Engine* engine_;
    int buildIndex_;
    bool building_ = true;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Transform*> templates_;
    std::vector<Component*> physicsList_, frameList_, afterFrameList_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<Transform*> interpolated_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
};

}  // namespace eng
