/*
 * Small helpers for building models: placing and painting parts, fitting a finished model to unit
 * size, and colouring triangles one by one.
 */
#include "content/meshes/model_kit.h"

#include <cmath>
#include <numbers>

namespace ruzar {

eng::Mat4 at(eng::Vec3 position, eng::Vec3 eulerDegrees, eng::Vec3 scale) {
    return eng::composeTrs(position, eng::fromEuler(eulerDegrees), scale);
}

// Both corners of the uv rectangle are the same point, so the whole part samples one palette
// colour.
eng::Paint swatch(Swatch s) {
    const eng::Vec2 uv = swatchUv(s);
    return {{1, 1, 1, 1}, {uv.x, uv.y, uv.x, uv.y}};
}

eng::Paint region(float u0, float v0, float u1, float v1) {
    return {{1, 1, 1, 1}, {u0, v0, u1, v1}};
}

std::shared_ptr<eng::Mesh> newModel(std::string name) {
    return std::make_shared<eng::Mesh>(std::move(name));
}

std::shared_ptr<eng::Mesh> named(std::string name, const eng::Mesh& mesh) {
    auto out = newModel(std::move(name));
    eng::appendMesh(*out, mesh, eng::Mat4(1.0f));
    return out;
}

// Fits all the meshes as one model, so their parts stay aligned, and returns the size from before.
// The list must not be empty, and a chosen axis needs some extent, as its size is divided by.
eng::Vec3 normaliseAxes(const std::vector<eng::Mesh*>& model, bool x, bool y, bool z) {
    eng::Bounds b = eng::meshBounds(**model.begin());
    for (const eng::Mesh* m : model) {
        const eng::Bounds mb = eng::meshBounds(*m);
        b.min = glm::min(b.min, mb.min);
        b.max = glm::max(b.max, mb.max);
    }
    const eng::Vec3 size = b.size(), centre = b.centre();
    const eng::Vec3 scale(x ? 1 / size.x : 1, y ? 1 / size.y : 1, z ? 1 / size.z : 1);
    const eng::Vec3 shift(x ? -centre.x : 0, y ? -centre.y : 0, z ? -centre.z : 0);
    // The shift applies first, then the scale: for x from 2 to 6, the end 6 becomes (6 - 4) / 4 =
    // 0.5.
    const eng::Mat4 fit =
        glm::scale(eng::Mat4(1.0f), scale) * glm::translate(eng::Mat4(1.0f), shift);
    for (eng::Mesh* m : model) eng::transformMesh(*m, fit);
    return size;
}

namespace {

template <typename Fn>
void forEachTriangle(eng::Mesh& flat, Fn fn) {
    for (size_t i = 0; i + 2 < flat.indices.size(); i += 3) {
        const uint32_t a = flat.indices[i], b = flat.indices[i + 1], c = flat.indices[i + 2];
        fn(a, b, c, (flat.positions[a] + flat.positions[b] + flat.positions[c]) / 3.0f);
    }
    flat.markChanged();
}

}  // namespace

// Triangles must not share vertices, or the later one repaints the earlier one's corners. The mesh
// needs its uvs already.
void paintTriangles(eng::Mesh& flat, const std::function<eng::Vec2(eng::Vec3)>& uv) {
    forEachTriangle(flat, [&](uint32_t a, uint32_t b, uint32_t c, eng::Vec3 centre) {
        const eng::Vec2 t = uv(centre);
        flat.uvs[a] = flat.uvs[b] = flat.uvs[c] = t;
    });
}

void colourTriangles(eng::Mesh& flat, const std::function<eng::Color(eng::Vec3)>& colour) {
    // Vertices without a colour start white.
    flat.colors.resize(flat.positions.size(), eng::Color{1, 1, 1, 1});
    forEachTriangle(flat, [&](uint32_t a, uint32_t b, uint32_t c, eng::Vec3 centre) {
        const eng::Color t = colour(centre);
        flat.colors[a] = flat.colors[b] = flat.colors[c] = t;
    });
}

// The angle about y as a fraction of a turn: 0 at +x, 0.25 at +z, 0.75 at -z.
float turnAround(eng::Vec3 p) {
    const float t = std::atan2(p.z, p.x) / (2 * std::numbers::pi_v<float>);
    return t < 0 ? t + 1 : t;
}

}  // namespace ruzar
