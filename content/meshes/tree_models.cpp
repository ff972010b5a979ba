/*
 * Assembles low-poly trees from primitives, appending the parts to meshes the caller owns. Every
 * part is placed by the caller's transform times a local one, so turning or scaling that transform
 * carries the whole tree along. Wood and foliage go to separate targets, which may be the same
 * mesh.
 */
#include "content/meshes/tree_models.h"

#include <cmath>

#include "content/meshes/model_kit.h"

namespace ruzar {

namespace {

using eng::Vec3;

void put(eng::Mesh* into, const eng::Paint& paint, const std::shared_ptr<eng::Mesh>& part,
         const eng::Mat4& where) {
    eng::appendMesh(*into, *part, where, paint);
}

// A drooping palm frond along +x from the crown: a creased blade in four triangles.
std::shared_ptr<eng::Mesh> frond(float length) {
    auto m = std::make_shared<eng::Mesh>();
    const Vec3 base(0, 0, 0), midC(length * 0.5f, 0.18f * length, 0),
        midL(length * 0.45f, 0.06f * length, -0.22f * length),
        midR(length * 0.45f, 0.06f * length, 0.22f * length), tip(length, -0.25f * length, 0);
    // The indices below and the uvs follow this order. The centre point sits higher than the two
    // side points (0.18 against 0.06 of the length), which makes the crease.
    const Vec3 points[5] = {base, midL, midC, midR, tip};
    const eng::Vec2 uvs[5] = {{0, 0.5f}, {0.45f, 0}, {0.5f, 0.5f}, {0.45f, 1}, {1, 0.5f}};
    for (int i = 0; i < 5; ++i) {
        m->positions.push_back(points[i]);
        m->normals.push_back({0, 1, 0});
        m->uvs.push_back(uvs[i]);
    }
    // Wound to face up: base, mid-left, centre runs counter-clockwise seen from above.
    m->indices = {0, 2, 1, 0, 3, 2, 1, 2, 4, 2, 3, 4};
    eng::flattenShading(*m);
    return m;
}

}  // namespace

void addPine(const TreeTarget& t, const eng::Mat4& where, float height) {
    // Proportions are written for a tree 5 units tall and scaled by k. The top tier ends at 3.2 +
    // 1.6 = 4.8, so a height of 10 gives a tip at 9.6.
    const float k = height / 5.0f;
    put(t.wood, t.woodPaint, eng::makeCylinder(0.28f * k, 0.18f * k, 1.4f * k, 5, false, true),
        where * at({0, 0.7f * k, 0}));
    struct Tier {
        float radius, height, y;
    };
    // Each cone starts below the tip of the one under it (2.1 against 3.0, then 3.2 against 3.9),
    // leaving no bare gap between tiers.
    for (const Tier& tier :
         {Tier{1.7f, 2.0f, 1.0f}, Tier{1.3f, 1.8f, 2.1f}, Tier{0.85f, 1.6f, 3.2f}}) {
        put(t.needles, t.needlePaint,
            eng::makeCylinder(tier.radius * k, 0, tier.height * k, 7, false, true),
            where * at({0, (tier.y + tier.height / 2) * k, 0}));
    }
}

void addPalm(const TreeTarget& t, const eng::Mat4& where, float height, float lean) {
    constexpr int kPieces = 3;
    const float pieceHeight = height / kPieces;
    // The trunk bends a little more with every piece; each piece carries on from the last.
    eng::Mat4 frame = where;
    // The frame accumulates, so a lean of 30 tilts the pieces by 10, 20 and 30 degrees. It ends at
    // the top of the trunk, where the fronds and coconuts are attached and tilt with it. The extra
    // 4% of length makes pieces overlap at the bends.
    for (int i = 0; i < kPieces; ++i) {
        const float bend = -lean / kPieces;
        frame = frame * at({0, 0, 0}, {0, 0, bend});
        const float r0 = 0.3f - 0.05f * static_cast<float>(i), r1 = r0 - 0.05f;
        put(t.wood, t.woodPaint, eng::makeCylinder(r0, r1, pieceHeight * 1.04f, 5, false, true),
            frame * at({0, pieceHeight / 2, 0}));
        frame = frame * at({0, pieceHeight, 0});
    }
    constexpr int kFronds = 5;
    for (int i = 0; i < kFronds; ++i) {
        const float turn = 360.0f / kFronds * static_cast<float>(i) + 20.0f;
        put(t.leaves, t.leafPaint, frond(height * 0.5f), frame * at({0, 0, 0}, {0, turn, 0}));
    }
    // One knobbly cluster stands for the coconuts.
    put(t.wood, t.woodPaint, eng::makeUvSphere(0.3f, 4, 2, true), frame * at({0, -0.2f, 0}));
}

void addBroadleaf(const TreeTarget& t, const eng::Mat4& where, float height) {
    const float k = height / 4.5f;
    put(t.wood, t.woodPaint, eng::makeCylinder(0.26f * k, 0.18f * k, 2.2f * k, 5, false, true),
        where * at({0, 1.1f * k, 0}));
    // The lower ball reaches down to about 1.7k, below the trunk's top at 2.2k, so the two join.
    put(t.leaves, t.leafPaint, eng::makeIcosphere(1.4f * k, 0, true),
        where * at({0, 2.9f * k, 0}, {0, 0, 0}, {1, 0.85f, 1}));
    put(t.leaves, t.leafPaint, eng::makeIcosphere(0.95f * k, 0, true),
        where * at({0.5f * k, 3.7f * k, 0.3f * k}, {0, 40, 0}));
}

}  // namespace ruzar
