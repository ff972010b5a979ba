/*
 * Builds triangle meshes for simple solids and offers operations on finished meshes: transforming,
 * appending, flat shading and bounds. The make functions write through a Builder. Boxes are laid
 * out from one table of six faces, while spheres, cylinders, capsules, tori and lathes become
 * lists of rows that revolve() turns about the y axis. Triangles run counter-clockwise seen from
 * outside, and whatever mirrors a mesh has to restore that. Functions that change an existing mesh
 * end by marking it changed, so that the renderer uploads it again.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; every builder below writes through it.
struct Builder {
    // Handed out by finish(), after which the builder is empty and must not be used again.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

    // Returns the index of the new vertex for use in triangles. The normal may have any length
    // except zero, so callers can pass plain sums of directions.
    uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(glm::normalize(n));
        mesh->uvs.push_back(uv);
        return static_cast<uint32_t>(mesh->positions.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        mesh->indices.insert(mesh->indices.end(), {a, b, c});
    }
    // A triangle wound so that it faces `outward`, whatever order its corners come in.
    void triangleFacing(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
        // The cross product of two edges points out of the side from which the corners run
        // counter-clockwise. If it points against `outward`, swapping two corners turns the
        // triangle over.
        const auto& p = mesh->positions;
        if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), outward) >= 0)
            triangle(a, b, c);
        else
            triangle(a, c, b);
    }
    // A quad a-b-c-d wound counter-clockwise about its normal.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        // Both halves share the diagonal from a to c and keep the quad's winding.
        triangle(a, b, c);
        triangle(a, c, d);
    }
    std::shared_ptr<Mesh> finish(bool flat) {
        if (flat) flattenShading(*mesh);
        return std::move(mesh);
    }
};

// One box face: its outward normal and two in-plane axes with cross(u, v) == normal.
struct Face {
    // Because cross(u, v) is the normal, corners taken in the order (-,-), (+,-), (+,+), (-,+)
    // along u and v run counter-clockwise from outside. A new or changed entry must keep this, or
    // its face turns inside out.
    Vec3 normal, u, v;
};
// On the four side faces v points up, so textures stand upright there.
constexpr std::array<Face, 6> kFaces{{
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
}};

// Extent of a box along one coordinate axis, whichever way the axis points: (0, 0, -1) with size
// (2, 3, 4) gives 4. A slanted axis would mix the sides.
float along(Vec3 axis, Vec3 size) {
    return std::fabs(glm::dot(axis, size));
}

// Face uv of a point given in the face's own axes (a, b from -extent/2 to +extent/2).
Vec2 faceUv(float a, float b, float extentU, float extentV, float uvTile) {
    // With a tile size the texture repeats every `uvTile` units, so a side of 3 with a tile of 2
    // runs from 0 to 1.5. Without one, the texture spans the face once.
    const Vec2 span = uvTile > 0 ? Vec2(extentU, extentV) / uvTile : Vec2(1, 1);
    return {(a / extentU + 0.5f) * span.x, (b / extentV + 0.5f) * span.y};
}

// Rows of a revolved surface, each a circle of `segments` + 1 vertices (the seam is doubled for
// the uvs), joined bottom to top; rows of radius 0 are poles and get triangles, not quads.
struct Row {
    // Poles are found by testing for a radius above 0, so a builder that wants one must give 0 and
    // not a small rounding remainder.
    float radius;
    float y;
    Vec2 normal;  // (outward, up) in the meridian plane
    float v;
};

// Rows must come in the order that has the outside on the right when radius is drawn to the right
// and y upwards; the reverse order turns the surface inside out. The vertices are appended, so a
// builder may already hold other parts.
void revolve(Builder& b, const std::vector<Row>& rows, int segments) {
    const uint32_t first = static_cast<uint32_t>(b.mesh->positions.size());
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (const Row& row : rows) {
        // The loop includes `segments` itself: the last vertex lies where the first does but has u
        // = 1 instead of 0, so the texture does not run backwards across the last strip.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float phi = u * 2 * kPi;
            const Vec3 radial(std::cos(phi), 0, std::sin(phi));
            b.vertex(radial * row.radius + Vec3(0, row.y, 0),
                     radial * row.normal.x + Vec3(0, row.normal.y, 0), {u, row.v});
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Rows lie one after another in the vertex list. With 8 segments the stride is 9, so
            // for r = 1 and s = 2, counted from `first`, a is 11, bb 12, d 20 and c 21.
            const uint32_t a = first + static_cast<uint32_t>(r) * stride + s;
            const uint32_t bb = a + 1, c = a + stride + 1, d = a + stride;
            // With x = cos, z = sin the angle runs clockwise seen from above: (a, c, b) faces out.
            if (rows[r].radius > 0) b.triangle(a, c, bb);
            // This triangle has two corners in the upper row and the one before it two in the
            // lower row. Each is left out when that row is a pole, where it would have no area.
            if (rows[r + 1].radius > 0) b.triangle(a, d, c);
        }
    }
}

// A flat disc at height y facing up or down, fanned from its centre.
void disc(Builder& b, float radius, float y, bool up, int segments) {
    // The disc has vertices of its own, even where it meets a side wall, because the rim needs a
    // different normal there to look like a sharp edge.
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    const uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float phi = static_cast<float>(s) / segments * 2 * kPi;
        b.vertex({std::cos(phi) * radius, y, std::sin(phi) * radius}, n,
                 {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    // Rim vertex s is centre + 1 + s, since the rim was added straight after the centre. The last
    // triangle ends on the doubled seam vertex, so no index has to wrap.
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        if (up)
            b.triangle(centre, centre + s + 2, centre + s + 1);
        else
            b.triangle(centre, centre + s + 1, centre + s + 2);
    }
}

}  // namespace

std::shared_ptr<Mesh> makeBox(Vec3 size, float uvTile) {
    Builder b;
    // Faces share no vertices, as each corner needs three different normals: 24 vertices in all
    // for 12 triangles.
    for (const Face& f : kFaces) {
        const Vec3 centre = f.normal * (along(f.normal, size) * 0.5f);
        const float su = along(f.u, size), sv = along(f.v, size);
        uint32_t corner[4];
        const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            const float a = signs[k].x * su * 0.5f, c = signs[k].y * sv * 0.5f;
            corner[k] =
                b.vertex(centre + f.u * a + f.v * c, f.normal, faceUv(a, c, su, sv, uvTile));
        }
        b.quad(corner[0], corner[1], corner[2], corner[3]);
    }
    return b.finish(false);
}

std::shared_ptr<Mesh> makeRoundedBox(Vec3 size, float radius, int segments) {
    const Vec3 half = size * 0.5f;
    // At half the shortest side the rounding from both ends meets, and a larger radius would make
    // the inner box negative.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // A zero radius has to leave here: the surface points below would equal their core points and
    // give no direction for a normal.
    if (radius <= 0) return makeBox(size);
    segments = std::max(segments, 1);
    // The half size of the box that remains when the rounding is taken off; each surface point
    // lies `radius` away from it.
    const Vec3 inner = half - radius;

    // Grid lines along one face axis: the rounded band is spaced by equal angles, the flat middle
    // is a single span (dropped when the rounding meets itself).
    auto lines = [&](float innerHalf) {
        // A face covers only 45 degrees of each rounded edge, and the neighbouring face covers the
        // rest. The tangent turns equal angles into distances on the flat face: with radius 1 and
        // 2 segments the offsets are about 0.414 and 1, the last being the edge of the box.
        std::vector<float> out;
        for (int k = segments; k >= 1; --k)
            out.push_back(-innerHalf - radius * std::tan(kPi / 4 * k / segments));
        out.push_back(-innerHalf);
        // For a zero middle the second line would fall on the first and add a strip without width.
        if (innerHalf > 1e-6f) out.push_back(innerHalf);
        for (int k = 1; k <= segments; ++k)
            out.push_back(innerHalf + radius * std::tan(kPi / 4 * k / segments));
        return out;
    };

    Builder b;
    for (const Face& f : kFaces) {
        const float hn = along(f.normal, half);
        const std::vector<float> us = lines(along(f.u, inner));
        const std::vector<float> vs = lines(along(f.v, inner));
        const uint32_t first = static_cast<uint32_t>(b.mesh->positions.size());
        for (float vb : vs) {
            for (float ua : us) {
                // Project the cube point onto the rounded surface around the inner box.
                const Vec3 cube = f.normal * hn + f.u * ua + f.v * vb;
                // The nearest point of the inner box. The cube point lies at least `radius` beyond
                // it along the face normal, so the difference is never zero. Over the flat middle
                // it is just the face normal; near edges and corners it fans out.
                const Vec3 core = glm::clamp(cube, -inner, inner);
                const Vec3 n = glm::normalize(cube - core);
                // Neighbouring faces reach the same positions and normals along their common edge,
                // so the seam shades smoothly although the vertices are separate.
                b.vertex(core + n * radius, n,
                         faceUv(ua, vb, along(f.u, size), along(f.v, size), 0.0f));
            }
        }
        const uint32_t nu = static_cast<uint32_t>(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < nu; ++i) {
                const uint32_t a = first + j * nu + i;
                b.quad(a, a + 1, a + nu + 1, a + nu);
            }
    }
    return b.finish(false);
}

std::shared_ptr<Mesh> makeBevelledBox(Vec3 size, float bevel, float uvTile) {
    const Vec3 half = size * 0.5f;
    // With at most 0.49 of the shortest half side cut away, each face keeps at least 0.51 of its
    // half width, and its four corners stay apart.
    bevel = std::clamp(bevel, 0.0f, 0.49f * std::min({half.x, half.y, half.z}));
    Builder b;
    // Vertex indices by face and corner. The cuts add no vertices but join these, so their shading
    // blends from one face's normal to the next.
    std::array<std::array<uint32_t, 4>, 6> corners;
    for (size_t fi = 0; fi < kFaces.size(); ++fi) {
        const Face& f = kFaces[fi];
        const float su = along(f.u, size), sv = along(f.v, size);
        const Vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            const float a = signs[k].x * (su * 0.5f - bevel), c = signs[k].y * (sv * 0.5f - bevel);
            corners[fi][k] = b.vertex(f.normal * along(f.normal, half) + f.u * a + f.v * c,
                                      f.normal, faceUv(a, c, su, sv, uvTile));
        }
        b.quad(corners[fi][0], corners[fi][1], corners[fi][2], corners[fi][3]);
    }
    // The corner of face `fi` nearest to a point on the box's surface.
    auto nearest = [&](size_t fi, Vec3 target) {
        // Targets are corners of the uncut box, and each of them has one clearly nearest corner on
        // a face that touches it.
        uint32_t best = corners[fi][0];
        for (uint32_t v : corners[fi])
            if (glm::distance(b.mesh->positions[v], target) <
                glm::distance(b.mesh->positions[best], target))
                best = v;
        return best;
    };
    // The cut along each edge joins the two faces that meet there.
    for (size_t i = 0; i < kFaces.size(); ++i) {
        // Starting at i + 1 visits each pair once. Of the 15 pairs the 3 opposite ones are skipped
        // below, which leaves the 12 edges.
        for (size_t j = i + 1; j < kFaces.size(); ++j) {
            const Vec3 ni = kFaces[i].normal, nj = kFaces[j].normal;
            if (glm::dot(ni, nj) != 0) continue;
            // Runs along the edge, so end0 and end1 are the uncut box corners at its two ends.
            const Vec3 e = glm::cross(ni, nj);
            const Vec3 mid = ni * along(ni, half) + nj * along(nj, half);
            const Vec3 end0 = mid - e * along(e, half), end1 = mid + e * along(e, half);
            const uint32_t a = nearest(i, end0), bb = nearest(i, end1), c = nearest(j, end1),
                           d = nearest(j, end0);
            // The direction of e depends on the order of the two faces, so the winding is settled
            // by the outward diagonal instead.
            b.triangleFacing(a, bb, c, ni + nj);
            b.triangleFacing(a, c, d, ni + nj);
        }
    }
    // The cut at each corner joins its three faces.
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the signs of x, y and z: corner 5 is (1, -1, 1).
        const Vec3 s((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                     (corner & 4) ? 1.0f : -1.0f);
        uint32_t tri[3];
        int n = 0;
        // One face of each opposite pair points towards the corner, so exactly three indices are
        // stored.
        for (size_t fi = 0; fi < kFaces.size(); ++fi)
            if (glm::dot(kFaces[fi].normal, s) > 0) tri[n++] = nearest(fi, s * half);
        b.triangleFacing(tri[0], tri[1], tri[2], s);
    }
    return b.finish(false);
}

std::shared_ptr<Mesh> makePlane(Vec2 size) {
    Builder b;
    const Vec2 h = size * 0.5f;
    const Vec3 up(0, 1, 0);
    // C++ leaves the order of these vertex() calls open, so nothing may rely on the numbering;
    // each index still reaches its own corner.
    b.quad(b.vertex({-h.x, 0, h.y}, up, {0, 0}), b.vertex({h.x, 0, h.y}, up, {1, 0}),
           b.vertex({h.x, 0, -h.y}, up, {1, 1}), b.vertex({-h.x, 0, -h.y}, up, {0, 1}));
    return b.finish(false);
}

std::shared_ptr<Mesh> makeUvSphere(float radius, int segments, int rings, bool flat) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Row> rows;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        // Latitude from the south pole to the north: 4 rings give rows at -90, -45, 0, 45 and 90
        // degrees.
        const float lat = (v - 0.5f) * kPi;
        // The cosine of a rounded right angle is not exactly 0, and revolve() needs 0 to see a
        // pole.
        const float c = (r == 0 || r == rings) ? 0.0f : std::cos(lat);
        rows.push_back({radius * c, radius * std::sin(lat), {c, std::sin(lat)}, v});
    }
    Builder b;
    revolve(b, rows, segments);
    return b.finish(flat);
}

std::shared_ptr<Mesh> makeIcosphere(float radius, int subdivisions, bool flat) {
    // The golden ratio: with it the twelve points below are the corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : points) p = glm::normalize(p);
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};

    // Each level splits a triangle into four, so the 20 faces become 80, then 320.
    for (int level = 0; level < subdivisions; ++level) {
        // Two triangles that share an edge ask for the same midpoint. The key puts the smaller
        // index first, so both get one vertex, whichever way they run along the edge.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
        auto midpoint = [&](uint32_t a, uint32_t c) {
            const auto key = std::minmax(a, c);
            const auto [it, added] = midpoints.try_emplace(key, 0u);
            if (added) {
                // The sum of two unit vectors points halfway between them, and normalising puts
                // the new point on the sphere.
                points.push_back(glm::normalize(points[a] + points[c]));
                it->second = static_cast<uint32_t>(points.size() - 1);
            }
            return it->second;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]),
                           ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, all wound as their parent was.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }

    Builder b;
    for (const Vec3& p : points) {
        // Longitude gives u and latitude gives v. The clamp is there because rounding can push a
        // unit vector's y just past 1, where asin is not a number.
        const Vec2 uv(std::atan2(p.z, p.x) / (2 * kPi) + 0.5f,
                      std::asin(std::clamp(p.y, -1.0f, 1.0f)) / kPi + 0.5f);
        b.vertex(p * radius, p, uv);
    }
    for (const auto& f : faces) {
        // The table's winding is not uniform; outward is away from the centre.
        const Vec3 n = glm::cross(points[f[1]] - points[f[0]], points[f[2]] - points[f[0]]);
        if (glm::dot(n, points[f[0]]) >= 0)
            b.triangle(f[0], f[1], f[2]);
        else
            b.triangle(f[0], f[2], f[1]);
    }
    return b.finish(flat);
}

std::shared_ptr<Mesh> makeCylinder(float bottomRadius, float topRadius, float height, int segments,
                                   bool caps, bool flat) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // The side's normal leans by the slope of the frustum.
    const Vec2 n = glm::normalize(Vec2(height, bottomRadius - topRadius));
    Builder b;
    revolve(b, {{bottomRadius, -h, n, 0.0f}, {topRadius, h, n, 1.0f}}, segments);
    // A radius of 0 leaves no opening to close, so a cone gets only its base.
    if (caps && topRadius > 0) disc(b, topRadius, h, true, segments);
    if (caps && bottomRadius > 0) disc(b, bottomRadius, -h, false, segments);
    return b.finish(flat);
}

std::shared_ptr<Mesh> makeCone(float radius, float height, int segments, bool flat) {
    return makeCylinder(radius, 0.0f, height, segments, true, flat);
}

std::shared_ptr<Mesh> makeCapsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Half the length of the straight wall, as `height` includes both caps: height 3 with radius
    // 0.5 gives 1. A height below two radii gives 0, and the shape is a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
    const float total = 2 * (straight + radius);
    std::vector<Row> rows;
    auto cap = [&](int from, int to, float centreY) {
        for (int r = from; r <= to; ++r) {
            const float lat = static_cast<float>(r) / capRings * (kPi / 2);
            // Exactly 0 at both ends, so that revolve() treats these rows as poles.
            const float c = std::abs(r) == capRings ? 0.0f : std::cos(lat);
            const float y = centreY + radius * std::sin(lat);
            // v follows the height and not the ring number, so the texture is not squeezed into
            // the caps.
            rows.push_back({radius * c, y, {c, std::sin(lat)}, y / total + 0.5f});
        }
    };
    // The lower cap ends and the upper one starts at its equator; revolve() joins these two rows,
    // and that strip is the straight wall.
    cap(-capRings, 0, -straight);
    // Without a straight part the two equators coincide: share one row.
    cap(straight > 0 ? 0 : 1, capRings, straight);
    Builder b;
    revolve(b, rows, segments);
    return b.finish(false);
}

std::shared_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments,
                                int minorSegments, bool flat) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    std::vector<Row> rows;
    // The last row repeats the first with v = 1 instead of 0, which closes the tube and keeps its
    // texture continuous.
    for (int j = 0; j <= minorSegments; ++j) {
        const float v = static_cast<float>(j) / minorSegments;
        const float theta = v * 2 * kPi - kPi;  // from the inner equator, under, out and over
        // The major radius must be the larger one, since revolve() would take rows at or below
        // radius 0 for poles.
        rows.push_back({majorRadius + minorRadius * std::cos(theta),
                        minorRadius * std::sin(theta),
                        {std::cos(theta), std::sin(theta)},
                        v});
    }
    Builder b;
    revolve(b, rows, majorSegments);
    return b.finish(flat);
}

// The profile lists (radius, y) from bottom to top and needs at least two points, with no point
// repeated directly after itself, as each edge must have a direction.
std::shared_ptr<Mesh> makeLathe(std::span<const Vec2> profile, int segments, bool flat) {
    segments = std::max(segments, 3);
    const size_t n = profile.size();
    // Outward normal of the profile edge from point i to i + 1, in (radius, y).
    auto edgeNormal = [&](size_t i) {
        const Vec2 d = profile[i + 1] - profile[i];
        // Turns the edge a quarter clockwise: one going straight up, (0, 1), gives (1, 0), away
        // from the axis.
        return glm::normalize(Vec2(d.y, -d.x));
    };
    // Distance walked along the profile up to each point, which becomes v. Points (0, 0), (1, 0),
    // (1, 3) give 0, 1, 4 and so v = 0, 0.25, 1.
    std::vector<float> length(n, 0.0f);
    for (size_t i = 1; i < n; ++i)
        length[i] = length[i - 1] + glm::distance(profile[i - 1], profile[i]);

    std::vector<Row> rows;
    for (size_t i = 0; i < n; ++i) {
        Vec2 normal = i == 0       ? edgeNormal(0)
                      : i + 1 == n ? edgeNormal(i - 1)
                                   : edgeNormal(i - 1) + edgeNormal(i);
        // A pole's normal is the axis itself.
        if (profile[i].x <= 0) normal = Vec2(0, normal.y >= 0 ? 1.0f : -1.0f);
        rows.push_back({std::max(profile[i].x, 0.0f), profile[i].y, glm::normalize(normal),
                        length.back() > 0 ? length[i] / length.back() : 0.0f});
    }
    Builder b;
    revolve(b, rows, segments);
    return b.finish(flat);
}

// The profile is a closed outline in xy, listed counter-clockwise without repeating its first
// point, and is extruded along z about the origin.
std::shared_ptr<Mesh> makeExtrusion(std::span<const Vec2> profile, float length, bool smooth,
                                    bool caps) {
    const size_t n = profile.size();
    const float h = length * 0.5f;
    auto sideNormal = [&](size_t i) {  // of the side from point i to i + 1
        const Vec2 d = profile[(i + 1) % n] - profile[i];
        return glm::normalize(Vec2(d.y, -d.x));
    };
    float perimeter = 0;
    for (size_t i = 0; i < n; ++i) perimeter += glm::distance(profile[i], profile[(i + 1) % n]);

    Builder b;
    float walked = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Each side takes a share of u equal to its share of the perimeter: on a square, the first
        // runs from 0 to 0.25.
        const float u0 = walked / perimeter;
        walked += glm::distance(profile[i], profile[j]);
        const float u1 = walked / perimeter;
        Vec2 n0 = sideNormal(i), n1 = n0;
        if (smooth) {
            // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0. The
            // end normal of one side equals the start normal of the next, so shading runs on
            // across the corner.
            n0 = sideNormal((i + n - 1) % n) + sideNormal(i);
            n1 = sideNormal(i) + sideNormal(j);
        }
        const Vec3 a(profile[i], -h), c(profile[j], -h);
        b.quad(b.vertex(a, Vec3(n0, 0), {u0, 0}), b.vertex(c, Vec3(n1, 0), {u1, 0}),
               b.vertex(c + Vec3(0, 0, length), Vec3(n1, 0), {u1, 1}),
               b.vertex(a + Vec3(0, 0, length), Vec3(n0, 0), {u0, 1}));
    }
    if (caps) {
        // The bounding box of the outline, mapped to 0..1 for the caps' texture; it must have
        // width and height.
        Vec2 lo = profile[0], hi = profile[0];
        for (Vec2 p : profile) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (float z : {-h, h}) {
            const Vec3 normal(0, 0, z > 0 ? 1.0f : -1.0f);
            const uint32_t first = static_cast<uint32_t>(b.mesh->positions.size());
            // The cap is a fan from the first point, which fills the outline properly if it is
            // convex.
            for (Vec2 p : profile) b.vertex(Vec3(p, z), normal, (p - lo) / (hi - lo));
            // Counter-clockwise in xy faces +z; the far cap keeps it, the near one reverses.
            for (uint32_t k = 1; k + 1 < n; ++k) {
                if (z > 0)
                    b.triangle(first, first + k, first + k + 1);
                else
                    b.triangle(first, first + k + 1, first + k);
            }
        }
    }
    return b.finish(false);
}

void transformMesh(Mesh& mesh, const Mat4& transform) {
    const Mat3 linear(transform);
    // Keeps normals perpendicular under uneven scaling: stretching x by 2 halves a normal's x
    // before it is normalised. The transform must be invertible.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vec3& p : mesh.positions) p = Vec3(transform * Vec4(p, 1.0f));
    for (Vec3& n : mesh.normals) n = glm::normalize(normalMatrix * n);
    // A negative determinant means the transform mirrors, which reverses each triangle's winding;
    // swapping two corners restores it.
    if (glm::determinant(linear) < 0)
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    mesh.markChanged();
}

namespace {

// Room for `extra` more elements, growing geometrically: scenery appends thousands of parts.
template <class T>
void makeRoom(std::vector<T>& v, size_t extra) {
    // Reserving only the exact size would reallocate on nearly every append. With 90 elements,
    // capacity 100 and 20 extra, it reserves 200, not 110.
    if (v.size() + extra > v.capacity()) v.reserve(std::max(v.size() + extra, 2 * v.capacity()));
}

}  // namespace

// The same arithmetic as transformMesh on a copy of `part`, without the copy.
void appendMesh(Mesh& into, const Mesh& part, const Mat4& transform, const Paint& paint) {
    if (&into == &part) {  // a mesh doubled onto itself reads what it writes: copy it first
        const Mesh copy = part;
        appendMesh(into, copy, transform, paint);
        return;
    }
    const Mat3 linear(transform);
    const Mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const size_t vertices = part.positions.size();
    // Must be read before the positions grow: the part's vertex 0 becomes this index.
    const uint32_t offset = static_cast<uint32_t>(into.positions.size());

    makeRoom(into.positions, vertices);
    for (const Vec3& p : part.positions) into.positions.push_back(Vec3(transform * Vec4(p, 1.0f)));
    makeRoom(into.normals, part.normals.size());
    for (const Vec3& n : part.normals) into.normals.push_back(glm::normalize(normalMatrix * n));
    // The part's 0..1 texture range is squeezed into the paint's rectangle: u = 0.25 in a
    // rectangle from 0.5 to 1 becomes 0.625.
    makeRoom(into.uvs, part.uvs.size());
    for (Vec2 uv : part.uvs)
        into.uvs.push_back({glm::mix(paint.uvRect.x, paint.uvRect.z, uv.x),
                            glm::mix(paint.uvRect.y, paint.uvRect.w, uv.y)});
    // Marks where the new triangles begin, so that mirroring turns only those.
    const size_t first = into.indices.size();
    makeRoom(into.indices, part.indices.size());
    for (uint32_t i : part.indices) into.indices.push_back(i + offset);
    if (glm::determinant(linear) < 0)
        for (size_t i = first; i + 2 < into.indices.size(); i += 3)
            std::swap(into.indices[i + 1], into.indices[i + 2]);

    const Color white{1, 1, 1, 1};
    // The colour list is either empty, meaning white, or has one entry per vertex, so it is filled
    // only once some colour differs from white.
    const bool needsColours = !into.colors.empty() || !part.colors.empty() || paint.color != white;
    if (needsColours) {
        // Vertices appended while all was white have no entry yet and get one here, before the
        // part's own colours follow.
        into.colors.resize(offset, white);
        makeRoom(into.colors, vertices);
        for (size_t i = 0; i < vertices; ++i) {
            const Color c = part.colors.empty() ? white : part.colors[i];
            into.colors.push_back({c.r * paint.color.r, c.g * paint.color.g, c.b * paint.color.b,
                                   c.a * paint.color.a});
        }
    }
    into.markChanged();
}

// Gives each triangle three vertices of its own, since a shared vertex can hold only one normal.
// Positions, normals and any colours must have an entry for each index used.
void flattenShading(Mesh& mesh) {
    const bool coloured = !mesh.colors.empty();
    // Rounded down to whole triangles: 10 indices give 9.
    const size_t corners = mesh.indices.size() / 3 * 3;
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    positions.reserve(corners);
    normals.reserve(corners);
    uvs.reserve(corners);
    if (coloured) colors.reserve(corners);
    indices.reserve(corners);
    for (size_t i = 0; i < corners; i += 3) {
        const uint32_t tri[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec3 a = mesh.positions[tri[0]], b = mesh.positions[tri[1]],
                   c = mesh.positions[tri[2]];
        Vec3 n = glm::cross(b - a, c - a);
        // A sliver keeps the direction its vertices agreed on.
        n = glm::length(n) > 1e-12f ? glm::normalize(n)
                                    : glm::normalize(mesh.normals[tri[0]] + mesh.normals[tri[1]] +
                                                     mesh.normals[tri[2]]);
        for (uint32_t v : tri) {
            positions.push_back(mesh.positions[v]);
            normals.push_back(n);
            uvs.push_back(mesh.uvs.empty() ? Vec2(0) : mesh.uvs[v]);
            if (coloured) colors.push_back(mesh.colors[v]);
            // No vertex is shared any more, so the indices simply count up.
            indices.push_back(static_cast<uint32_t>(indices.size()));
        }
    }
    // Replaced only now, because the loop reads the old lists through the old indices.
    mesh.positions = std::move(positions);
    mesh.normals = std::move(normals);
    mesh.uvs = std::move(uvs);
    mesh.colors = std::move(colors);
    mesh.indices = std::move(indices);
    mesh.markChanged();
}

// Reads the mesh's own positions, so for a mesh made on first use pass its drawn() one.
Bounds meshBounds(const Mesh& mesh) {
    if (mesh.positions.empty()) return {};
    // Starts from a real vertex and not from zero, so a mesh spanning x = 5 to 7 does not seem to
    // reach the origin.
    Bounds b{mesh.positions.front(), mesh.positions.front()};
    for (const Vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

}  // namespace eng
