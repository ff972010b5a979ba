/*
 * Builds small beach props out of primitive shapes and appends them to a mesh the caller owns, so
 * a whole scene can end up in one mesh. Solid parts go through put, which gives each part one
 * palette swatch; striped parts are coloured triangle by triangle first and then appended. A
 * prop's part offsets are multiplied on the right of `where`, so the prop moves, turns and scales
 * as one. Pennants and bunting take points already in the target mesh's space, and addFlag
 * converts its corners before handing them over.
 */
#include "content/meshes/beach_items.h"

#include <cmath>
#include <vector>

#include "content/meshes/model_kit.h"

namespace ruzar {

namespace {

using eng::Vec2;
using eng::Vec3;

constexpr Swatch kBright[] = {Swatch::Red,   Swatch::Yellow, Swatch::Blue,   Swatch::Pink,
                              Swatch::Green, Swatch::Orange, Swatch::Purple, Swatch::Teal};

void put(eng::Mesh& into, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where,
         Swatch s) {
    eng::appendMesh(into, *part, where, swatch(s));
}

}  // namespace

// The triangle is stored twice with opposite winding and opposite normals, so each side is lit
// correctly. The three points must not lie on one line, or the cross product has no direction to
// normalise.
void addPennant(eng::Mesh& into, Vec3 a, Vec3 b, Vec3 c, Swatch s) {
    auto m = std::make_shared<eng::Mesh>();
    m->positions = {a, b, c, a, c, b};
    const Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    m->normals = {n, n, n, -n, -n, -n};
    m->uvs.assign(6, {0, 0});
    m->indices = {0, 1, 2, 3, 4, 5};
    eng::appendMesh(into, *m, eng::Mat4(1.0f), swatch(s));
}

void addParasol(eng::Mesh& into, const eng::Mat4& where, Swatch stripe) {
    put(into, eng::makeCylinder(0.06f, 0.06f, 2.6f, 5, false), where * at({0, 1.3f, 0}, {6, 0, 0}),
        Swatch::White);
    auto canopy = eng::makeCylinder(1.6f, 0.06f, 0.55f, 8, false, true);
    // Eight colour wedges match the canopy's eight sides. A turn of 0.3 gives 2.4, cut to 2, which
    // is even and takes the stripe colour.
    paintTriangles(*canopy, [&](Vec3 c) {
        return swatchUv(static_cast<int>(turnAround(c) * 8) % 2 == 0 ? stripe : Swatch::White);
    });
    // The 0.15 shift in z follows the pole's top, which its 6 degree tilt carries about 0.14 that
    // way.
    eng::appendMesh(into, *canopy, where * at({0, 2.55f, 0.15f}, {6, 0, 0}));
    put(into, eng::makeIcosphere(0.09f, 0, true), where * at({0, 2.9f, 0.18f}), stripe);
}

void addTowel(eng::Mesh& into, const eng::Mat4& where, Swatch cloth, Swatch stripe) {
    put(into, eng::makeBox({1.2f, 0.05f, 2.2f}), where * at({0, 0.03f, 0}), cloth);
    // The stripes are 0.02 wider than the cloth and their tops lie 0.01 higher, so the surfaces
    // don't flicker through each other.
    for (float z : {-0.7f, 0.7f})
        put(into, eng::makeBox({1.22f, 0.06f, 0.22f}), where * at({0, 0.035f, z}), stripe);
}

void addBeachBall(eng::Mesh& into, const eng::Mat4& where, float radius) {
    auto ball = eng::makeIcosphere(radius, 1, true);
    constexpr Swatch kPanels[6] = {Swatch::Red,    Swatch::White, Swatch::Blue,
                                   Swatch::Yellow, Swatch::White, Swatch::Green};
    // The last % 6 wraps a full turn of 1.0, which would otherwise index panel 6, back to panel 0.
    paintTriangles(
        *ball, [&](Vec3 c) { return swatchUv(kPanels[static_cast<int>(turnAround(c) * 6) % 6]); });
    // Raising the ball by slightly less than its radius sinks it into the sand: at radius 1.2 it
    // dips about 0.1 below y = 0.
    eng::appendMesh(into, *ball, where * at({0, radius * 0.92f, 0}));
}

void addDeckchair(eng::Mesh& into, const eng::Mat4& where, Swatch cloth) {
    put(into, eng::makeBox({0.8f, 0.06f, 1.0f}), where * at({0, 0.4f, 0.1f}, {-8, 0, 0}), cloth);
    put(into, eng::makeBox({0.8f, 0.06f, 1.0f}), where * at({0, 0.75f, -0.7f}, {-55, 0, 0}), cloth);
    for (float x : {-0.42f, 0.42f}) {
        put(into, eng::makeBox({0.05f, 0.05f, 1.6f}), where * at({x, 0.45f, -0.25f}, {-25, 0, 0}),
            Swatch::Wood);
        put(into, eng::makeBox({0.05f, 0.5f, 0.05f}), where * at({x, 0.22f, 0.55f}), Swatch::Wood);
    }
}

void addSandcastle(eng::Mesh& into, const eng::Mat4& where) {
    put(into, eng::makeCylinder(0.9f, 0.8f, 0.7f, 6, true, true), where * at({0, 0.35f, 0}),
        Swatch::Sand);
    for (int i = 0; i < 4; ++i) {
        const float a = glm::radians(90.0f * static_cast<float>(i) + 45.0f);
        const Vec3 p(std::cos(a) * 0.75f, 0, std::sin(a) * 0.75f);
        // Towers span 0.6 to 1.3 and so start inside the base, which ends at 0.7; the overlap
        // hides the joint.
        put(into, eng::makeCylinder(0.25f, 0.22f, 0.7f, 5, true, true),
            where * at(p + Vec3(0, 0.95f, 0)), Swatch::Sand);
        put(into, eng::makeCone(0.3f, 0.4f, 5, true), where * at(p + Vec3(0, 1.5f, 0)),
            Swatch::Cream);
    }
    put(into, eng::makeCylinder(0.4f, 0.35f, 0.9f, 6, true, true), where * at({0, 1.1f, 0}),
        Swatch::Sand);
    addFlag(into, where * at({0, 1.5f, 0}), 0.9f, Swatch::Red);
}

void addSandIsland(eng::Mesh& into, const eng::Mat4& where, float rx, float rz) {
    // The profile has radius 1, so scaling by rx and rz gives the island's radii directly while
    // its heights stay fixed.
    const std::vector<Vec2> profile = {{0, -0.6f},   {1, -0.6f},    {1, -0.1f},
                                       {0.9f, 0.2f}, {0.6f, 0.36f}, {0, 0.4f}};
    put(into, eng::makeLathe(profile, 10), where * at({0, 0, 0}, {0, 0, 0}, {rx, 1, rz}),
        Swatch::Sand);
}

void addBunting(eng::Mesh& into, Vec3 from, Vec3 to, int flags) {
    const Vec3 span = to - from;
    const float length = glm::length(span);
    auto point = [&](float t) {  // on the sagging string
        return from + span * t - Vec3(0, 0.12f * length * t * (1 - t), 0);
    };
    // The string as one straight rod from end to end; the pennants show the sag.
    put(into, eng::makeCylinder(0.03f, 0.03f, length, 4, false),
        eng::composeTrs((from + to) * 0.5f, eng::Quat(Vec3(0, 1, 0), span / length), {1, 1, 1}),
        Swatch::White);
    for (int i = 0; i < flags; ++i) {
        // Each pennant fills the middle 70% of its share: with six flags the first runs from t =
        // 0.025 to 0.142.
        const float t0 = (static_cast<float>(i) + 0.15f) / static_cast<float>(flags);
        const float t1 = (static_cast<float>(i) + 0.85f) / static_cast<float>(flags);
        const Vec3 a = point(t0), b = point(t1);
        addPennant(into, a, b, (a + b) * 0.5f - Vec3(0, 0.6f, 0), kBright[i % 8]);
    }
}

void addFlag(eng::Mesh& into, const eng::Mat4& where, float height, Swatch cloth) {
    put(into, eng::makeCylinder(0.04f, 0.04f, height, 4, false), where * at({0, height / 2, 0}),
        Swatch::White);
    // addPennant applies no transform, so the corners are moved by `where` here; w = 1 keeps its
    // translation.
    const Vec3 top = Vec3(where * eng::Vec4(0, height, 0, 1));
    const Vec3 low = Vec3(where * eng::Vec4(0, height * 0.6f, 0, 1));
    const Vec3 tip = Vec3(where * eng::Vec4(height * 0.45f, height * 0.8f, 0, 1));
    addPennant(into, top, low, tip, cloth);
}

}  // namespace ruzar
