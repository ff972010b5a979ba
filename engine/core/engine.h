#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/frame_timings.h"
#include "engine/core/input.h"
#include "engine/core/module.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {

using SceneBuilder = std::function<void(Scene&)>;

// The runtime: clocks, random numbers, input, the platform, the modules and the loaded scene.
// Components reach it through their scene (scene().engine()), and its modules through it; nothing
// is process-wide, so engines can run side by side.
//
// One call of frame() runs one whole frame, so a desktop loop, the headless runner and a
// browser's animation callback all drive the same code:
//   0. a requested scene load: the new scene is built; creation and enable steps run
//   1. pointer input (Platform::pollInput), then Module::beginFrame (the interface's events)
//   2. start steps due, then zero or more physics steps of Time::fixedDeltaTime: the
//      physics-step calls, then Module::simulate (the simulation and its contacts)
//   3. start steps due, the per-frame steps, start steps due, the after-frame steps
//   4. drawing: transforms that interpolate their drawing are placed between their last two
//      physics steps, then Module::render
//   5. end of frame: destructions take effect, then a requested scene load unloads the scene.
class Engine {
  public:
    explicit Engine(Platform& platform, uint64_t seed = 1);
    Engine(const Engine&) = delete;
    ~Engine();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Platform& platform() { return *platform_; }

    // Modules are called in the order they were added; the engine does not own them, and they
    // outlive it (unloading its scene still calls them). Each is found by the type it was added
    // as, one of a kind: addModule(physics) is module<PhysicsWorld>(); an implementation of an
    // interface is added as the interface, addModule<AdService>(ads); a second one of a type is
    // refused (engine/core/misuse.h).
    template <class M>
    void addModule(M& module) {
        static_assert(std::is_base_of_v<Module, M> && !std::is_same_v<M, Module>,
                      "a module is added as its own type or as the interface it implements");
        addModule(module, typeid(M));
    }
    // The module added as M, or null.
    template <class M>
    M* module() const {
        return static_cast<M*>(findModule(typeid(M)));
    }

    void registerScene(int buildIndex, SceneBuilder builder);
    // Replaces the current scene at the end of this frame (at once when none is loaded yet, or
    // when called between frames); a second request in the same frame wins. An index never
    // registered is refused and the current scene stays (engine/core/misuse.h).
    void loadScene(int buildIndex);
    Scene* scene() const { return scene_.get(); }
    int sceneLoadCount() const { return sceneLoadCount_; }

    void frame(float frameSeconds);
    // Wall-clock times of the last frame's parts.
    const FrameTimings& lastFrameTimings() const { return timings_; }
    // Application paused or resumed: every live component's pause step.
    void pause(bool paused);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    void addModule(Module& module, std::type_index type);
    Module* findModule(std::type_index type) const;
    void startPendingScene();
    void unloadScene();

    Platform* platform_;
    Time time_;
    Random random_;
    Input input_;
    std::vector<std::pair<std::type_index, Module*>> modules_;  // in order, by the type added as
    std::map<int, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> requestedScene_;
    bool inFrame_ = false;
    double physicsAccumulator_ = 0;
    FrameTimings timings_;
    int sceneLoadCount_ = 0;
    bool quitRequested_ = false;
};

}  // namespace eng
