#pragma once

#include "content/textures/object_palette.h"
#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace ruzar {

// Palette-painted beach props, each standing on y = 0 at `where`, appended to `into`.
void addParasol(eng::Mesh& into, const eng::Mat4& where, Swatch stripe);
void addTowel(eng::Mesh& into, const eng::Mat4& where, Swatch cloth, Swatch stripe);
void addBeachBall(eng::Mesh& into, const eng::Mat4& where, float radius);
void addDeckchair(eng::Mesh& into, const eng::Mat4& where, Swatch cloth);
void addSandcastle(eng::Mesh& into, const eng::Mat4& where);
// A low mound of sand, radii (rx, rz), 0.4 high, its foot 0.6 below y = 0 (in the water).
void addSandIsland(eng::Mesh& into, const eng::Mat4& where, float rx, float rz);
// A flat triangle with a back face, seen from both sides (pennants, sails).
void addPennant(eng::Mesh& into, eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, Swatch s);
// A string of triangular pennants from `from` to `to`, sagging in the middle.
void addBunting(eng::Mesh& into, eng::Vec3 from, eng::Vec3 to, int flags);
// A pole with a pennant flying towards +x.
void addFlag(eng::Mesh& into, const eng::Mat4& where, float height, Swatch cloth);

}  // namespace ruzar
