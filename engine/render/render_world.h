#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/module.h"
#include "engine/render/debug_lines.h"
#include "engine/render/live_list.h"
#include "engine/render/particle_preset.h"
#include "engine/render/render_settings.h"

namespace eng {

class BlobShadow;
class Camera;
class Component;
class DirectionalLight;
class MeshRenderer;
class ParticleEffect;
class Trail;

// What one engine draws: the live render components of its scene, the look, and the debug
// lines. Add it to the engine (headless runs too: the lists and the look are the same there);
// the Renderer draws it, the FrameBuilder gathers from it. Render components find it through
// their scene's engine; in an engine without one they simply are not drawn.
class RenderWorld final : public Module {
  public:
    // Lasts until it is set again, also across scene loads.
    RenderSettings settings;
    // Producers add lines while enabled; the renderer clears them after every drawn frame.
    DebugLines debugLines;
    // The kinds of particle effect the game defines; an effect names its kind by its index
    // here. The tuning outlives the world.
    std::span<const ParticlePreset> particlePresets;

    template <class T>
    const std::vector<T*>& all() const {
        return std::get<LiveList<T>>(lists_).all();
    }
    // The first live camera tagged "MainCamera" or flagged `isMain`, or null.
    Camera* mainCamera() const;

    // A render component joins its engine's world when it becomes live and leaves when it stops.
    template <class T>
    static void join(T& component) {
        if (RenderWorld* world = of(component))
            std::get<LiveList<T>>(world->lists_).add(&component);
    }
    template <class T>
    static void leave(T& component) {
        if (RenderWorld* world = of(component))
            std::get<LiveList<T>>(world->lists_).remove(&component);
    }
    // The world of the component's engine, or null.
    static RenderWorld* of(const Component& component);

    // Seeds for particle effects, in the order they first emit, so that effects differ from
    // each other and never draw from the game's random sequence.
    uint32_t nextParticleSeed();

  private:
    std::tuple<LiveList<Camera>, LiveList<MeshRenderer>, LiveList<BlobShadow>,
               LiveList<DirectionalLight>, LiveList<ParticleEffect>, LiveList<Trail>>
        lists_;
    uint32_t particleSeeds_ = 0x9e3779b9u;
};

}  // namespace eng
