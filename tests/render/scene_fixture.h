/*
 * Builds small scenes for the render tests. HeadlessScene loads a scene and runs it for one frame
 * without a window, so components have already been through a frame when a test touches them. The
 * free functions are called from scene builders to add a camera and cubes, and also serve tests
 * that use another platform.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"

// A headless engine with a render world, whose scene 0 is built by `build`, loaded and run for
// one frame.
struct HeadlessScene {
    eng::HeadlessPlatform platform{".", 720, 1280};
    eng::RenderWorld world;  // outlives the engine, which unloads the scene
    eng::Engine engine{platform};

    explicit HeadlessScene(eng::SceneBuilder build) {
        engine.addModule(world);
        engine.registerScene(0, std::move(build));
        engine.loadScene(0);
        frame();
    }
    void frame(float dt = 1.0f / 60.0f) { engine.frame(dt); }
    // The path must exist: the result is dereferenced without a check.
    eng::GameObject& find(const std::string& path) { return *engine.scene()->find(path); }
};

// The main camera at `position` looking along +z.
inline eng::Camera& addMainCamera(eng::Scene& scene, eng::Vec3 position = {0, 0, -10}) {
    eng::GameObject& go = scene.create("Main Camera");
    go.setTag("MainCamera");
    go.transform().setLocalPosition(position);
    return go.addComponent<eng::Camera>();
}

// The default mesh is made anew at each call, so cubes share one only if the caller passes it. A
// material passed to several cubes is shared.
inline eng::GameObject& addCube(eng::Scene& scene, const std::string& name,
                                std::shared_ptr<eng::Material> material, eng::Vec3 position,
                                std::shared_ptr<eng::Mesh> mesh = eng::makeBox()) {
    eng::GameObject& go = scene.create(name);
    go.transform().setLocalPosition(position);
    go.addComponent<eng::MeshFilter>().mesh = std::move(mesh);
    go.addComponent<eng::MeshRenderer>().material = std::move(material);
    return go;
}

// Unlit, so pixels can be compared with `color` itself whatever lights the scene has.
inline std::shared_ptr<eng::Material> unlit(eng::Color color) {
    auto m = std::make_shared<eng::Material>("test", color);
    m->shading = eng::Material::Shading::Unlit;
    return m;
}
