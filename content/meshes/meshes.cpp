#include "content/meshes/meshes.h"

namespace ruzar {

namespace {

template <typename Kind, typename Item, size_t N, typename Make>
void fill(std::array<Item, N>& items, Make make) {
    for (size_t i = 0; i < N; ++i) items[i] = make(static_cast<Kind>(i));
}

GameMeshes build() {
    GameMeshes m;
    fill<BallShape>(m.balls, makeBallMesh);
    m.crystal = makeCrystalMesh();
    m.machineBody = makeMachineBody();
    m.machineChassis = makeMachineChassis();
    fill<Skin>(m.skinAddOns, makeSkinAddOn);
    m.shopPedestal = makeShopPedestal();
    m.unitBox = makeUnitBox();
    m.sideWall = makeSideWall();
    m.waterSurface = makeWaterSurface();
    m.cupBody = makeCupBody();
    m.bridge = makeBridge();
    fill<FloatyKind>(m.floaties, makeFloaty);
    fill<int>(m.decoSets, makeDecoSet);
    fill<EndPieceKind>(m.endPieces, makeEndPiece);
    fill<HouseKind>(m.houses, makeHouse);
    fill<ForestKind>(m.forests, makeForest);
    m.binMonster = makeBinMonster();
    m.pufferfish = makePufferfish();
    m.slidingWall = makeSlidingWall(kSlidingWallLength);
    m.barrel = makeBarrel();
    m.flames = makeFlames();
    m.lampPost = makeLampPost();
    m.lampBulb = makeLampBulb();
    // A glow: strong in the middle, gone at the edge. The pull zone's field: a faint fill that
    // thickens to a soft rim. Its ring: a thin soft band near the edge.
    m.glowDisc = makeFlatBands("glow_disc", {{0, 1}, {0.35f, 0.75f}, {0.7f, 0.3f}, {1, 0}}, 24);
    m.pullField = makeFlatBands(
        "pull_field", {{0, 0.22f}, {0.55f, 0.3f}, {0.85f, 0.55f}, {0.9f, 0.9f}, {0.97f, 0}}, 40);
    m.pullRing = makeFlatBands("pull_ring", {{0.8f, 0}, {0.88f, 1}, {0.96f, 0}}, 40);
    m.mapIsland = makeMapIsland();
    fill<MapObject>(m.mapObjects, makeMapObject);
    return m;
}

}  // namespace

const GameMeshes& gameMeshes() {
    static const GameMeshes meshes = build();
    return meshes;
}

}  // namespace ruzar
