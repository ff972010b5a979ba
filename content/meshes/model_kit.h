#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/textures/object_palette.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace ruzar {

// Small tools the game's models are assembled with.

// Placement of a part: position, Euler angles in degrees (z, then x, then y) and scale.
eng::Mat4 at(eng::Vec3 position, eng::Vec3 eulerDegrees = {0, 0, 0}, eng::Vec3 scale = {1, 1, 1});

// Paint that pins a part to one cell of the scenery palette.
eng::Paint swatch(Swatch s);
// Paint that maps a part's uvs into a region of its texture.
eng::Paint region(float u0, float v0, float u1, float v1);

// An empty named mesh to append parts to.
std::shared_ptr<eng::Mesh> newModel(std::string name);
// A named copy of a mesh.
std::shared_ptr<eng::Mesh> named(std::string name, const eng::Mesh& mesh);

// Moves and scales the meshes of one model together so that along each chosen axis the model
// spans -0.5 .. 0.5; returns the model's size before (its size in world units).
eng::Vec3 normaliseAxes(const std::vector<eng::Mesh*>& model, bool x, bool y, bool z);

// Repaints a flat-shaded mesh triangle by triangle, from each triangle's centre: stripes and
// segments that vertex sharing would blur. `uv` sets all three uvs, `colour` all three colours.
void paintTriangles(eng::Mesh& flat, const std::function<eng::Vec2(eng::Vec3 centre)>& uv);
void colourTriangles(eng::Mesh& flat, const std::function<eng::Color(eng::Vec3 centre)>& colour);

// Angle of a point around the y axis, 0..1 (a turn), for segment patterns.
float turnAround(eng::Vec3 p);

}  // namespace ruzar
