/*
 * Gives the core tests an engine without a window and a component that turns life-cycle calls into
 * text, so that a test can compare call order as a list of strings. All recorders write to one
 * process-wide log, which the TestEngine constructor empties before it registers and loads its
 * scene.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/headless_platform.h"

// A component that writes every life-cycle call into a shared log as "name:step".
class Recorder final : public eng::Behaviour<Recorder> {
  public:
    // A static inside the function, so all recorders in the program append to the same list and
    // their relative order is kept.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    std::string label;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("after"); }
    void onDestroy() override { note("destroy"); }

    void fields(eng::FieldVisitor& v) override { v.visit("label", label); }

  private:
    void note(const char* step) { log().push_back(label + ":" + step); }
};

inline Recorder& addRecorder(eng::GameObject& go, std::string label) {
    auto& r = go.addComponent<Recorder>();
    // Set after the component is added: a step run inside addComponent would be logged with an
    // empty label.
    r.label = std::move(label);
    return r;
}

// An engine on the headless platform whose scene 0 is built by `build`.
struct TestEngine {
    // Declared before the engine, which takes it in its constructor. Members are destroyed in
    // reverse, so the platform also outlives the engine.
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};

    explicit TestEngine(eng::SceneBuilder build) {
        Recorder::log().clear();
        engine.registerScene(0, std::move(build));
        engine.loadScene(0);
    }
    void frame(float dt = 1.0f / 60.0f) { engine.frame(dt); }
    // Dereferences without a check, so a scene must be loaded; the tests run one frame first.
    eng::Scene& scene() { return *engine.scene(); }
};
