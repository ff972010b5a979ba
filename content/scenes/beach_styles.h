#pragma once

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// The object that dresses the game scene as the profile's beach (BeachLook): each beach's light,
// sky, fog reach, sand, rails, the machine's dust and the pull zone's glints, and the night
// beach's lamps. `ground` and `rail` are the track's shared materials.
void addBeachLook(eng::Scene& s, eng::DirectionalLight& sun, std::shared_ptr<eng::Material> ground,
                  std::shared_ptr<eng::Material> rail, eng::ParticleEffect& dust,
                  eng::ParticleEffect& glints);

// The map scene's look, whatever the beach: a clear noon over the island. Every scene sets the
// whole look, since the render settings outlive the scene that set them.
void addMapLook(eng::Scene& s, eng::DirectionalLight& sun);

}  // namespace ruzar
