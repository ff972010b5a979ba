#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/meshes/meshes.h"
#include "engine/render/primitives.h"
#include "mesh_checks.h"

namespace {

using eng::Vec3;

// Every mesh of the registry, named for the failure message, with the scale its template
// root gives it (normalised scenery only looks right, and lights right, at that scale).
struct Entry {
    std::string name;
    // Not owned: the registry holds the mesh and must outlive the entry.
    const eng::Mesh* mesh;
    Vec3 rootScale{1, 1, 1};
};

std::vector<Entry> allMeshes(const ruzar::GameMeshes& m) {
    std::vector<Entry> out;
    auto add = [&](const std::shared_ptr<eng::Mesh>& mesh, Vec3 scale = {1, 1, 1}) {
        out.push_back({mesh->name(), &mesh->drawn(), scale});
    };
    for (const auto& b : m.balls) add(b);
    add(m.crystal);
    add(m.machineBody);
    add(m.machineChassis);
    add(m.shopPedestal);
    for (const auto& s : m.skinAddOns) add(s);
    for (const auto& p : {m.unitBox, m.sideWall, m.waterSurface, m.cupBody, m.bridge}) add(p);
    for (const auto& p : m.floaties) add(p.mesh);
    for (const auto& set : m.decoSets)
        for (const auto& side : {set.left, set.right}) add(side);
    for (const auto& p : m.endPieces) add(p.mesh, {1, 1, p.size.z});
    for (const auto& h : m.houses)
        for (const auto& part : {h.walls, h.roof, h.trim}) add(part, {h.size.x, 1, 1});
    for (const auto& f : m.forests)
        for (const auto& c : f.chunks)
            for (const auto& part : {c.needles, c.leaves, c.wood})
                if (part) add(part, {f.size.x, 1, 1});
    add(m.mapIsland);
    for (const auto& o : m.mapObjects) add(o);
    return out;
}

// Box around several meshes together. The list must not be empty, because its first mesh seeds the
// result.
eng::Bounds boundsOf(std::initializer_list<const eng::Mesh*> parts) {
    eng::Bounds b = eng::meshBounds(**parts.begin());
    for (const eng::Mesh* m : parts) {
        b.min = glm::min(b.min, eng::meshBounds(*m).min);
        b.max = glm::max(b.max, eng::meshBounds(*m).max);
    }
    return b;
}

// Being centred matters as well as being one unit long: scaled by 8, such a piece runs from -4 to
// 4 about its own origin.
void expectUnitAlong(const eng::Bounds& b, int axis, const std::string& what) {
    EXPECT_NEAR(b.min[axis], -0.5f, 1e-4f) << what << " axis " << axis;
    EXPECT_NEAR(b.max[axis], 0.5f, 1e-4f) << what << " axis " << axis;
}

TEST(GameMeshes, EveryMeshIsWellFormedAndNamedOnce) {
    const auto& registry = ruzar::gameMeshes();
    EXPECT_EQ(&registry, &ruzar::gameMeshes()) << "built once";
    std::set<std::string> names;
    for (const Entry& e : allMeshes(registry)) {
        eng::Mesh placed = *e.mesh;
        eng::transformMesh(placed, glm::scale(eng::Mat4(1.0f), e.rootScale));
        content_test::expectWellFormed(placed, e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "two meshes are called " << e.name;
        EXPECT_EQ(e.mesh->name(), e.name) << "a stand-in draws a mesh of another name";
    }
}

TEST(GameMeshes, BallsAreCheapUnitSizedAndCentred) {
    const auto& m = ruzar::gameMeshes();
    std::vector<const eng::Mesh*> shapes;
    for (const auto& b : m.balls) shapes.push_back(b.get());
    shapes.push_back(m.crystal.get());
    for (const eng::Mesh* ball : shapes) {
        SCOPED_TRACE(ball->name());
        EXPECT_LE(ball->triangleCount(), ruzar::kBallTriangleBudget);
        const eng::Bounds b = eng::meshBounds(*ball);
        // The longest side decides the size, so a shape may be flatter in the other directions.
        // The lower bound of 0.9 leaves room for shapes that do not quite fill the unit.
        const float largest = std::max({b.size().x, b.size().y, b.size().z});
        EXPECT_GE(largest, 0.9f - 1e-5f);
        EXPECT_LE(largest, 1.0f + 1e-5f);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.centre()[axis], 0.0f, 1e-4f);
    }
    // The shapes are told apart by eye, so no two may be the same mesh.
    for (size_t i = 0; i < m.balls.size(); ++i)
        for (size_t j = i + 1; j < m.balls.size(); ++j)
            EXPECT_NE(m.balls[i]->positions, m.balls[j]->positions) << i << " and " << j;
}

TEST(GameMeshes, PiecesTheBuilderScalesSpanOneUnitAlongTheScaledAxes) {
    const auto& m = ruzar::gameMeshes();
    for (const eng::Mesh* unit : {m.unitBox.get(), m.sideWall.get()})
        for (int axis = 0; axis < 3; ++axis)
            expectUnitAlong(eng::meshBounds(*unit), axis, unit->name());
    // The surface is checked in x and z; its height is left open.
    const eng::Bounds water = eng::meshBounds(*m.waterSurface);
    expectUnitAlong(water, 0, "water");
    expectUnitAlong(water, 2, "water");

    for (const auto& h : m.houses) {
        // The three parts share one scale, so it is their common box that must span the unit. A
        // single part, such as the walls under a wider roof, may be narrower or wider than its
        // neighbours.
        expectUnitAlong(boundsOf({h.walls.get(), h.roof.get(), h.trim.get()}), 0, h.walls->name());
        EXPECT_GT(h.size.x, 5.0f) << h.walls->name();
    }
    for (const auto& f : m.forests) {
        const std::string name = f.chunks[0].wood->name();
        const std::vector<eng::Mesh*> parts = f.meshes();
        // The list of parts has a length known only at run time, so the box is joined here rather
        // than through boundsOf.
        eng::Bounds b = eng::meshBounds(*parts.front());
        for (const eng::Mesh* part : parts) {
            b.min = glm::min(b.min, eng::meshBounds(*part).min);
            b.max = glm::max(b.max, eng::meshBounds(*part).max);
        }
        expectUnitAlong(b, 0, name);
        // Unlike the width, the length is modelled at real size, with one unit of slack for uneven
        // ends.
        EXPECT_NEAR(b.size().z, ruzar::kForestLength, 1.0f) << name;
        // The pieces follow one another along the strip, each about its share long.
        for (size_t i = 0; i < f.chunks.size(); ++i) {
            // Wood is measured because it is present in each chunk, while leaves or needles may be
            // null. Were the strip 100 long in four chunks, they would begin at about -50, -25, 0
            // and 25.
            const eng::Bounds piece = eng::meshBounds(*f.chunks[i].wood);
            const float share = ruzar::kForestLength / ruzar::kForestChunks;
            EXPECT_NEAR(piece.min.z, -ruzar::kForestLength / 2 + share * i, 1.0f) << name << i;
            EXPECT_NEAR(piece.size().z, share, 1.0f) << name << i;
            EXPECT_TRUE(f.chunks[i].leaves || f.chunks[i].needles)
                << name << i << " holds no trees";
        }
    }
    for (const auto& e : m.endPieces) {
        expectUnitAlong(eng::meshBounds(*e.mesh), 2, e.mesh->name());
        // Wide enough for the widest stage (48 at the fifth) to drive onto.
        EXPECT_GT(e.size.x, 48.0f) << e.mesh->name();
        EXPECT_GT(e.size.z, 10.0f) << e.mesh->name();
    }
}

TEST(GameMeshes, MachinePartsStandOnTheGroundWithinTheSteeringMargin) {
    // The steering keeps the machine's centre twice its scale from the track's edge, so the
    // model must stay within x = -2..2, but for the intake's frame, which reaches out to the
    // intake's width above the side walls; the wheels stand on y = 0.
    const auto& m = ruzar::gameMeshes();
    const eng::Mesh& chassis = m.machineChassis->drawn();
    std::vector<const eng::Mesh*> parts = {&m.machineBody->drawn(), &chassis};
    for (const auto& s : m.skinAddOns) parts.push_back(&s->drawn());
    const float overWalls = ruzar::kIntakeSkirtBottom * ruzar::kMachineHeightStretch;
    for (const eng::Mesh* part : parts) {
        ASSERT_FALSE(part->positions.empty()) << part->name();
        const eng::Bounds b = eng::meshBounds(*part);
        EXPECT_GE(b.min.y, -1e-4f) << part->name();
        for (const eng::Vec3& p : part->positions) {
            if (std::fabs(p.x) <= 2.0f) continue;
            EXPECT_EQ(part, &chassis) << part->name() << " reaches x " << p.x;
            EXPECT_LE(std::fabs(p.x), ruzar::kIntakeWidth / 2 + 0.1f) << part->name();
            ASSERT_GE(p.y, overWalls - 1e-3f) << part->name() << " at x " << p.x;
        }
    }
    EXPECT_NEAR(eng::meshBounds(chassis).min.y, 0.0f, 1e-4f);
    // The body takes the star material whole: it must not carry colours of its own.
    EXPECT_TRUE(m.machineBody->drawn().colors.empty());
}

TEST(GameMeshes, ScatteredSceneryComesOutTheSameEveryTime) {
    const auto deco = ruzar::makeDecoSide(1, -1);
    EXPECT_EQ(deco->positions, ruzar::makeDecoSide(1, -1)->positions);
    EXPECT_NE(deco->positions, ruzar::makeDecoSide(2, -1)->positions);
    EXPECT_NE(deco->positions, ruzar::makeDecoSide(1, 1)->positions);
    const auto forest = ruzar::makeForest(ruzar::ForestKind::Palms);
    EXPECT_EQ(forest.chunks[1].leaves->positions,
              ruzar::makeForest(ruzar::ForestKind::Palms).chunks[1].leaves->positions);
}

// Each side is measured outwards from the track's edge: nothing on the rail or inside it, nothing
// past the stage's end where the cup is, the left side clear of the house, and no sand, towel or
// ball where a floaty bobs.
TEST(GameMeshes, DecorationLeavesRoomForTheTrackTheHouseAndTheFloaties) {
    constexpr float kFromEdge = 0.4f + ruzar::kDecoRailClearance;
    for (const auto& set : ruzar::gameMeshes().decoSets) {
        for (const float side : {-1.0f, 1.0f}) {
            const eng::Mesh& m = (side < 0 ? set.left : set.right)->drawn();
            for (const Vec3 p : m.positions) {
                ASSERT_GE(side * p.x, kFromEdge - 1e-3f) << m.name() << " reaches onto the rail";
                ASSERT_LE(std::abs(p.z), 100.0f) << m.name() << " runs past the stage";
                if (side < 0) {
                    ASSERT_GE(std::abs(p.z), ruzar::kDecoHouseRoom)
                        << m.name() << " stands where the house goes";
                }
                for (const ruzar::FloatySpot& f : ruzar::kFloatySpots) {
                    if (f.side == side && p.y < 1) {
                        ASSERT_GE(std::abs(p.z - f.z), 2.5f) << m.name() << " covers a floaty";
                    }
                }
            }
        }
    }
}

}  // namespace
