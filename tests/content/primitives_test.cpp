/*
 * Builds primitive meshes with fixed arguments and compares them with counts, extents, radii,
 * normals, colours and texture coordinates worked out by hand. The first test walks a table of
 * closures and sends each mesh through the same checks; the later ones take a single property,
 * such as flat shading or tiling, and look at the vertices themselves. The append test builds one
 * model in two calls and depends on their order: the white part goes in first, so the painted one
 * has to fill in colours for vertices that had none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/primitives.h"
#include "mesh_checks.h"

namespace {

using eng::Vec2;
using eng::Vec3;

struct Case {
    const char* name;
    // A closure rather than a finished mesh, so that the build runs inside the loop, under the
    // trace that names the case.
    std::function<std::shared_ptr<eng::Mesh>()> build;
    Vec3 size;         // expected extent of the bounds, centred on the origin
    size_t triangles;  // 0: not pinned
};

TEST(Primitives, EveryBuilderGivesWellFormedMeshesOfTheRequestedSize) {
    // The profile is (radius, height) pairs and touches the axis at both ends. Of its four
    // segments the two outer ones give one triangle per slice and the two inner ones a quad: for 8
    // slices 8 * 2 + 8 * 2 * 2 = 48.
    const std::vector<Vec2> vase = {{0, -1}, {0.8f, -1}, {1, 0}, {0.5f, 1}, {0, 1}};
    // The corners reach 0.87 up and down, hence the extent of 1.74. Six side quads give 12
    // triangles, and a six-cornered cap adds 6 - 2 = 4 at each end.
    const std::vector<Vec2> hexagon = {{1, 0},  {0.5f, 0.87f},   {-0.5f, 0.87f},
                                       {-1, 0}, {-0.5f, -0.87f}, {0.5f, -0.87f}};
    // Counts follow from the topology. A sphere of 12 slices and 6 rings has single triangles in
    // its two polar rings and quads in the four others: 24 + 96 = 2 * 12 * 5. An icosphere starts
    // from 20 faces and splits each into four per level, so two levels give 320.
    const std::vector<Case> cases = {
        {"box",
         [] {
             return eng::makeBox({2, 3, 4});
         },
         {2, 3, 4},
         12},
        {"tiled box",
         [] {
             // Tiling changes texture coordinates, not geometry, so the count stays at 12.
             return eng::makeBox({2, 3, 4}, 0.5f);
         },
         {2, 3, 4},
         12},
        {"rounded box",
         [] {
             return eng::makeRoundedBox({2, 1, 3}, 0.3f, 2);
         },
         {2, 1, 3},
         0},
        {"fully rounded box",
         [] {
             // The radius is half the side, so 1 - 2 * 0.5 = 0 is left of the flat faces: the
             // limiting case of rounding.
             return eng::makeRoundedBox({1, 1, 1}, 0.5f, 2);
         },
         {1, 1, 1},
         0},
        {"bevelled box",
         [] {
             // 44 is 6 faces and 12 edge strips of two triangles, plus one triangle at each of the
             // 8 corners.
             return eng::makeBevelledBox({1, 2, 3}, 0.2f);
         },
         {1, 2, 3},
         44},
        {"plane",
         [] {
             return eng::makePlane({3, 5});
         },
         {3, 0, 5},
         2},
        {"uv sphere", [] { return eng::makeUvSphere(1.5f, 12, 6); }, {3, 3, 3}, 2 * 12 * 5},
        {"flat uv sphere",
         [] { return eng::makeUvSphere(1.5f, 12, 6, true); },
         {3, 3, 3},
         2 * 12 * 5},
        {"icosahedron", [] { return eng::makeIcosphere(1, 0); }, {0, 0, 0}, 20},
        {"icosphere", [] { return eng::makeIcosphere(1, 2, true); }, {0, 0, 0}, 320},
        {"cylinder", [] { return eng::makeCylinder(1, 1, 2, 8); }, {2, 2, 0}, 8 * 4},
        {"open frustum",
         [] { return eng::makeCylinder(1, 0.5f, 2, 8, false, true); },
         {2, 2, 0},
         8 * 2},
        {"cone", [] { return eng::makeCone(1, 2, 6); }, {2, 2, 0}, 6 * 2},
        {"capsule", [] { return eng::makeCapsule(0.5f, 3, 10, 3); }, {1, 3, 0}, 0},
        {"capsule without a straight part",
         [] { return eng::makeCapsule(0.5f, 1, 8, 2); },
         {1, 1, 0},
         0},
        {"torus", [] { return eng::makeTorus(2, 0.5f, 12, 8); }, {5, 1, 5}, 12 * 8 * 2},
        {"lathe", [vase] { return eng::makeLathe(vase, 8); }, {2, 2, 2}, 8 * 2 + 8 * 2 * 2},
        {"flat lathe",
         [vase] { return eng::makeLathe(vase, 7, true); },
         {0, 2, 0},
         7 * 2 + 7 * 2 * 2},
        {"extrusion",
         [hexagon] { return eng::makeExtrusion(hexagon, 3, true); },
         {2, 1.74f, 3},
         6 * 2 + 4 * 2},
        {"flat extrusion",
         [hexagon] { return eng::makeExtrusion(hexagon, 3, false, false); },
         {2, 1.74f, 3},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.build();
        content_test::expectWellFormed(*mesh, c.name);
        if (c.triangles) {
            EXPECT_EQ(mesh->triangleCount(), c.triangles);
        }
        const eng::Bounds b = eng::meshBounds(*mesh);
        // Round shapes reach their full size only across the axes their segments hit; a 0
        // leaves that axis unchecked.
        for (int axis = 0; axis < 3; ++axis) {
            if (c.size[axis] == 0) continue;
            // The extent gets more slack than the centre because rounded outlines such as the
            // hexagon's are summed from both sides.
            EXPECT_NEAR(b.size()[axis], c.size[axis], 1e-3f) << "axis " << axis;
            EXPECT_NEAR(b.centre()[axis], 0.0f, 1e-4f) << "axis " << axis;
        }
    }
}

TEST(Primitives, RoundShapesKeepToTheirRadius) {
    const auto sphere = eng::makeIcosphere(0.7f, 2);
    // Vertices alone lie on the sphere; the flat inside of a facet is closer to the centre.
    for (Vec3 p : sphere->positions) EXPECT_NEAR(glm::length(p), 0.7f, 1e-5f);
    const auto torus = eng::makeTorus(2, 0.5f, 10, 5);
    // Flattening a vertex to y = 0 and scaling it to length 2 gives the nearest point of the
    // ring's centre line: (2.5, 0, 0) goes to (2, 0, 0), which is 0.5 away. The hole keeps
    // vertices at least 1.5 from the axis, so the normalisation has no zero vector to divide by.
    for (Vec3 p : torus->positions)
        EXPECT_NEAR(glm::distance(p, glm::normalize(Vec3(p.x, 0, p.z)) * 2.0f), 0.5f, 1e-5f);
}

TEST(Primitives, FlatShadingGivesEachTriangleItsOwnFaceNormal) {
    const auto m = eng::makeUvSphere(1, 8, 4, true);
    // As many vertices as indices leaves three for each triangle. A vertex shared by two faces
    // could not hold both of their normals.
    ASSERT_EQ(m->positions.size(), m->indices.size());
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        const uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
        // Compared without tolerance, since the three corners should carry one and the same
        // computed value. That the normal is at right angles to the face is not tested here.
        EXPECT_EQ(m->normals[a], m->normals[b]);
        EXPECT_EQ(m->normals[a], m->normals[c]);
    }
}

TEST(Primitives, AppendMovesPaintsAndKeepsMirroredPartsFacingOut) {
    eng::Mesh model;
    const auto box = eng::makeBox();
    eng::appendMesh(model, *box, eng::Mat4(1.0f));
    EXPECT_TRUE(model.colors.empty()) << "white parts need no colours";

    // A mirrored, moved, painted and palette-pinned copy.
    const eng::Mat4 mirrored = glm::translate(eng::Mat4(1.0f), Vec3(5, 0, 0)) *
                               glm::scale(eng::Mat4(1.0f), Vec3(-2, 1, 1));
    const eng::Color red{1, 0, 0, 1};
    // The negative x scale mirrors the box, which reverses the winding of its triangles unless the
    // append turns them back. Both corners of the texture rectangle are the same point, so all
    // coordinates of this part collapse to (0.25, 0.75).
    eng::appendMesh(model, *box, mirrored, {red, {0.25f, 0.75f, 0.25f, 0.75f}});
    content_test::expectWellFormed(model, "box and mirrored box");

    // The first painted part makes the colour list necessary, and it must then cover the white
    // vertices added earlier too. Stops here on a mismatch because the loops below index by
    // vertex.
    ASSERT_EQ(model.colors.size(), model.positions.size());
    const size_t n = box->positions.size();
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(model.colors[i], (eng::Color{1, 1, 1, 1}));
    for (size_t i = n; i < 2 * n; ++i) {
        EXPECT_EQ(model.colors[i], red);
        EXPECT_EQ(model.uvs[i], Vec2(0.25f, 0.75f));
        // The unit box spans -0.5 to 0.5 in x; times -2 and moved by 5 that is 4 to 6.
        EXPECT_GE(model.positions[i].x, 4.0f - 1e-5f);
        EXPECT_LE(model.positions[i].x, 6.0f + 1e-5f);
    }
    // Indices of the second part must be shifted by the n vertices already in the model, or they
    // would draw the first box again.
    for (size_t i = box->indices.size(); i < model.indices.size(); ++i)
        EXPECT_GE(model.indices[i], n);
}

TEST(Primitives, TiledBoxRepeatsItsTexturePerWorldUnit) {
    const auto box = eng::makeBox({6, 1, 3}, 1.5f);
    // The top face spans 6 x 3 units: 4 x 2 repeats.
    Vec2 lo(1e9f), hi(-1e9f);
    // Picks the top face by its normal: 1 in y passes, while the sides with 0 and the bottom with
    // -1 do not. The limits start inside out, so the first vertex found sets both.
    for (size_t i = 0; i < box->positions.size(); ++i)
        if (box->normals[i].y > 0.5f) {
            lo = glm::min(lo, box->uvs[i]);
            hi = glm::max(hi, box->uvs[i]);
        }
    // Compares the span, so the texture may start at any offset. 6 / 1.5 and 3 / 1.5 are exact in
    // floating point, hence no tolerance.
    EXPECT_EQ(hi - lo, Vec2(4, 2));
}

}  // namespace
