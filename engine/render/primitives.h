#pragma once

#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace eng {

// Mesh builders for the shapes everything else is modelled from. Conventions shared by all:
// - centred on the origin; the round shapes stand along +y;
// - triangles wind counter-clockwise seen from the side their normal points to, that is
//   cross(b - a, c - a) points along the surface normal, in the mesh's own coordinates;
// - normals are unit length; uvs run 0..1 unless a builder says otherwise; no vertex colours.
// `flat` gives every triangle its own vertices and face normal: the low-poly faceted look.

// An axis-aligned box of the given size. Each face maps the whole texture (0..1), or, when
// `uvTile` > 0, tiles it once per `uvTile` world units so neighbouring faces match in scale.
std::shared_ptr<Mesh> makeBox(Vec3 size = {1, 1, 1}, float uvTile = 0.0f);

// A box whose edges and corners are rounded with `radius` (at most half the smallest side) in
// 2 * `segments` steps per quarter round, half of them on each face that meets there. Normals
// are smooth; uvs project per face like makeBox.
std::shared_ptr<Mesh> makeRoundedBox(Vec3 size, float radius, int segments);

// A box with its edges and corners cut off by `bevel`, sharing vertices so the cuts shade like
// rounded edges: 24 vertices and 44 triangles whatever the size. Face uvs like makeBox.
std::shared_ptr<Mesh> makeBevelledBox(Vec3 size, float bevel, float uvTile = 0.0f);

// A single quad in the xz plane facing +y; u runs along +x and v along -z, as on a box's top.
std::shared_ptr<Mesh> makePlane(Vec2 size = {1, 1});

// Latitude/longitude sphere: u around, v from the bottom pole (0) to the top (1).
std::shared_ptr<Mesh> makeUvSphere(float radius, int segments, int rings, bool flat = false);

// Subdivided icosahedron: 20 * 4^subdivisions triangles. uvs are the spherical projection,
// with a seam: good for tinting, not for detailed textures.
std::shared_ptr<Mesh> makeIcosphere(float radius, int subdivisions, bool flat = false);

// A frustum along y from -height/2 (bottomRadius) to +height/2 (topRadius); a top radius of 0
// is a cone. Caps are separate faces with flat normals; the side is smooth unless `flat`.
// u runs around the side, v from bottom to top; caps map the disc into the 0..1 square.
std::shared_ptr<Mesh> makeCylinder(float bottomRadius, float topRadius, float height, int segments,
                                   bool caps = true, bool flat = false);
std::shared_ptr<Mesh> makeCone(float radius, float height, int segments, bool flat = false);

// A cylinder of `radius` with hemispherical ends, `height` long in total along y.
std::shared_ptr<Mesh> makeCapsule(float radius, float height, int segments, int capRings);

// A ring around the y axis: `majorRadius` to the tube's centre, `minorRadius` across the tube.
// u runs around the ring, v around the tube.
std::shared_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments,
                                int minorSegments, bool flat = false);

// A surface of revolution about y through `profile` points (radius, y) listed from the bottom up;
// a point of radius 0 closes the surface there. Smooth normals average the two profile edges
// meeting at a point. u runs around, v along the profile by length.
std::shared_ptr<Mesh> makeLathe(std::span<const Vec2> profile, int segments, bool flat = false);

// A prism along z, from -length/2 to +length/2, over a convex `profile` in the xy plane wound
// counter-clockwise. `smooth` averages the normals of the two sides meeting at a point (a
// rounded profile); otherwise each side is flat. u runs along the profile by length, v along z;
// the end caps, if any, map the profile's bounds into 0..1.
std::shared_ptr<Mesh> makeExtrusion(std::span<const Vec2> profile, float length, bool smooth,
                                    bool caps = true);

// How a part is painted when it is appended to a compound mesh. `uvRect` (u0, v0, u1, v1) is
// where the part's 0..1 uvs land; a rect of zero size pins every vertex to one texel, which is
// how palette-textured models pick a colour cell.
struct Paint {
    Color color{1, 1, 1, 1};
    Vec4 uvRect{0, 0, 1, 1};
};

// Appends `part` to `into`, moved by `transform` (normals by its inverse transpose; a mirroring
// transform flips the winding so faces keep pointing out). Vertex colours are filled only once
// some part needs them, then kept for every vertex.
void appendMesh(Mesh& into, const Mesh& part, const Mat4& transform, const Paint& paint = {});

// Moves every vertex of `mesh` by `transform`, as appendMesh does.
void transformMesh(Mesh& mesh, const Mat4& transform);

// Gives every triangle its own three vertices and its face normal.
void flattenShading(Mesh& mesh);

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
};
// Bounds of the positions (zero bounds for an empty mesh).
Bounds meshBounds(const Mesh& mesh);

}  // namespace eng
