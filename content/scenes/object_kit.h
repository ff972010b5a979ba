#pragma once

#include <memory>
#include <string>

#include "content/effects/particle_presets.h"
#include "engine/core/scene.h"
#include "engine/physics/box_volume.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_effect.h"
#include "engine/render/texture.h"

namespace ruzar {

// Small tools the scene builders put objects together with.

// A material of `color`, its texture tiled `tiling` times.
std::shared_ptr<eng::Material> material(std::string name, eng::Color color,
                                        std::shared_ptr<eng::Texture> texture = nullptr,
                                        eng::Vec2 tiling = {1, 1}, float gloss = 0.2f);

// A named object under `parent` drawing `mesh` with `mat`.
eng::GameObject& meshObject(eng::Scene& s, std::string name, eng::Transform* parent,
                            std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat,
                            eng::Vec3 position = {0, 0, 0}, eng::Vec3 scale = {1, 1, 1});

// A box volume of `size` about `centre` in the object's space.
eng::BoxVolume& addBox(eng::GameObject& go, eng::Vec3 size, eng::Vec3 centre = {0, 0, 0},
                       bool trigger = false);

// A particle effect on its own object under `parent`, at `at`.
eng::ParticleEffect& effect(eng::Scene& s, std::string name, eng::Transform& parent, eng::Vec3 at,
                            Effect kind, eng::Color color);

}  // namespace ruzar
