/*
 * Finds the main camera and a component's world, and hands out particle seeds.
 */
#include "engine/render/render_world.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace eng {

Camera* RenderWorld::mainCamera() const {
    for (Camera* c : all<Camera>())
        if (c->isMain || c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

RenderWorld* RenderWorld::of(const Component& component) {
    return component.scene().engine().module<RenderWorld>();
}

uint32_t RenderWorld::nextParticleSeed() {
    // The state wraps modulo 2^32. Setting the low bit only in the returned value keeps a seed
    // from being zero.
    particleSeeds_ = particleSeeds_ * 1664525u + 1013904223u;
    return particleSeeds_ | 1u;
}

}  // namespace eng
