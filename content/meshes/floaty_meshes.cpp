/*
 * Builds one of five floating props by joining simple shapes into a single mesh. Most parts get a
 * flat colour through `put`, which points their texture coordinates at one swatch; the banded ring
 * and buoy are painted triangle by triangle before they are joined. The size returned is measured
 * on the finished mesh, and the geometry is left in world units.
 */
#include "content/meshes/floaty_meshes.h"

#include "content/meshes/beach_items.h"
#include "content/meshes/model_kit.h"

namespace ruzar {

namespace {

using eng::Vec3;

void put(eng::Mesh& m, const std::shared_ptr<eng::Mesh>& part, const eng::Mat4& where, Swatch s) {
    eng::appendMesh(m, *part, where, swatch(s));
}

}  // namespace

ScenePiece makeFloaty(FloatyKind kind) {
    // Indexed by the enum's value, so the names must keep the order of `FloatyKind`. A new kind
    // needs its name here, its case below and a higher `kFloatyKinds`.
    constexpr const char* kNames[kFloatyKinds] = {"swim_ring", "buoy", "duck", "air_mattress",
                                                  "floating_ball"};
    auto m = newModel(kNames[static_cast<size_t>(kind)]);
    switch (kind) {
        case FloatyKind::SwimRing: {
            auto ring = eng::makeTorus(0.9f, 0.34f, 12, 6, true);
            paintTriangles(*ring, [](Vec3 c) {
                return swatchUv(static_cast<int>(turnAround(c) * 4) % 2 == 0 ? Swatch::Pink
                                                                             : Swatch::White);
            });
            eng::appendMesh(*m, *ring, at({0, 0.05f, 0}));
            break;
        }
        case FloatyKind::Buoy: {
            auto body = eng::makeCapsule(0.55f, 1.9f, 10, 2);
            eng::flattenShading(*body);
            // Painted before the body is lifted by 0.5, so the bands count from the capsule's own
            // origin. One band is 1 / 2.2, about 0.45, high. Adding 2 keeps the value positive:
            // the cast rounds towards zero and would otherwise merge the two bands around zero.
            paintTriangles(*body, [](Vec3 c) {
                return swatchUv(static_cast<int>((c.y + 2) * 2.2f) % 2 == 0 ? Swatch::Red
                                                                            : Swatch::White);
            });
            eng::appendMesh(*m, *body, at({0, 0.5f, 0}));
            put(*m, eng::makeCylinder(0.05f, 0.05f, 0.6f, 4, false), at({0, 1.7f, 0}),
                Swatch::Metal);
            put(*m, eng::makeIcosphere(0.12f, 0, true), at({0, 2.05f, 0}), Swatch::Yellow);
            break;
        }
        case FloatyKind::Duck: {
            put(*m, eng::makeIcosphere(0.7f, 1), at({0, 0.1f, 0}, {0, 0, 0}, {1, 0.7f, 1.25f}),
                Swatch::Yellow);
            put(*m, eng::makeIcosphere(0.42f, 1), at({0, 0.78f, 0.5f}), Swatch::Yellow);
            put(*m, eng::makeCone(0.16f, 0.36f, 6, true),
                at({0, 0.72f, 0.98f}, {90, 0, 0}, {1.3f, 1, 0.6f}), Swatch::Orange);
            for (float side : {-1.0f, 1.0f})
                put(*m, eng::makeIcosphere(0.07f, 0, true), at({side * 0.22f, 0.9f, 0.85f}),
                    Swatch::Bark);
            put(*m, eng::makeCone(0.25f, 0.4f, 5, true), at({0, 0.45f, -0.85f}, {-60, 0, 0}),
                Swatch::Yellow);
            break;
        }
        case FloatyKind::AirMattress: {
            // The tubes lie 0.34 apart from x = -0.68 to 0.68 with a radius of 0.2, so neighbours
            // overlap and leave no gap.
            for (int i = 0; i < 5; ++i)
                put(*m, eng::makeCapsule(0.2f, 1.5f, 8, 1),
                    at({-0.68f + 0.34f * static_cast<float>(i), 0.05f, -0.3f}, {90, 0, 0},
                       {1, 1.6f, 1}),
                    i % 2 == 0 ? Swatch::Teal : Swatch::White);
            put(*m, eng::makeCapsule(0.24f, 1.6f, 8, 1), at({0, 0.1f, 1.05f}, {0, 0, 90}),
                Swatch::Teal);
            break;
        }
        case FloatyKind::BeachBall:
            addBeachBall(*m, at({0, -0.35f, 0}), 0.6f);
            break;
    }
    return {m, eng::meshBounds(*m).size()};
}

}  // namespace ruzar
