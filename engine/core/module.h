#pragma once

namespace eng {

class Engine;
class Scene;

// An engine subsystem (physics, rendering, interface, audio) that plugs into the frame without
// the core knowing it. Calls come in the frame's order; see Engine::frame.
class Module {
  public:
    virtual ~Module() = default;

    virtual void beginFrame(Engine&) {}                // after pointer input, before physics steps
    virtual void simulate(Engine&, float /*step*/) {}  // after the physics-step calls
    virtual void render(Engine&) {}                    // after the after-frame steps
    virtual void sceneLoaded(Engine&, Scene&) {}       // after the creation and enable steps
    virtual void sceneUnloading(Engine&, Scene&) {}    // before the scene's objects go
};

}  // namespace eng
