/*
 * Builds the registry of meshes once and hands out a const reference to it. Some members are made
 * straight away, while those wrapped in drawn hold only a name and a maker until they are first
 * used. The registry owns the meshes, and all() lists them as raw pointers. A new member therefore
 * has to be filled in build() and, for the warm-up to reach it, listed in all().
 */
#include "content/meshes/meshes.h"

namespace ruzar {

namespace {

// Kind is given by the caller, the rest is deduced. Its values must run from 0 to N - 1 in array
// order. `make` runs at once for every slot; a slot is deferred only if `make` returns a drawn()
// mesh.
template <typename Kind, typename Item, size_t N, typename Make>
void fill(std::array<Item, N>& items, Make make) {
    for (size_t i = 0; i < N; ++i) items[i] = make(static_cast<Kind>(i));
}

// Made when first drawn: a headless run builds none of these. What the scene build reads the size
// of (houses, forest strips, end pieces, floaties) is built at once.
std::shared_ptr<eng::Mesh> drawn(std::string name,
                                 std::function<std::shared_ptr<eng::Mesh>()> make) {
    // The name is passed separately because it is needed before the maker has run.
    return eng::Mesh::madeOnFirstUse(std::move(name), std::move(make));
}

GameMeshes build() {
    GameMeshes m;
    fill<BallShape>(m.balls, makeBallMesh);
    m.crystal = makeCrystalMesh();
    m.machineBody = drawn("machine_body", makeMachineBody);
    m.machineChassis = drawn("machine_chassis", makeMachineChassis);
    // The outer lambda runs during the fill, the inner one possibly much later, so it captures
    // `skin` by value.
    fill<Skin>(m.skinAddOns, [](Skin skin) {
        return drawn(skinAddOnName(skin), [skin] { return makeSkinAddOn(skin); });
    });
    m.shopPedestal = drawn("shop_pedestal", makeShopPedestal);
    m.unitBox = makeUnitBox();
    m.sideWall = makeSideWall();
    m.waterSurface = makeWaterSurface();
    m.cupBody = drawn("cup_body", makeCupBody);
    m.bridge = drawn("bridge", makeBridge);
    fill<FloatyKind>(m.floaties, makeFloaty);
    fill<int>(m.decoSets, [](int set) {
        const auto side = [set](float which) {
            return drawn(decoSideName(set, which),
                         [set, which] { return makeDecoSide(set, which); });
        };
        // The sign picks the side: -1 goes to `left`, 1 to `right`.
        return DecoSet{side(-1), side(1)};
    });
    fill<EndPieceKind>(m.endPieces, makeEndPiece);
    fill<HouseKind>(m.houses, makeHouse);
    fill<ForestKind>(m.forests, makeForest);
    m.binMonster = drawn("bin_monster", makeBinMonster);
    m.pufferfish = drawn("pufferfish", makePufferfish);
    // drawn takes a maker without arguments, so the lambda binds the length.
    m.slidingWall = drawn("sliding_wall", [] { return makeSlidingWall(kSlidingWallLength); });
    m.barrel = drawn("barrel", makeBarrel);
    m.flames = makeFlames();
    m.lampPost = makeLampPost();
    m.lampBulb = makeLampBulb();
    // A glow: strong in the middle, gone at the edge. The pull zone's field: a faint fill that
    // thickens to a soft rim. Its ring: a thin soft band near the edge.
    m.glowDisc = makeFlatBands("glow_disc", {{0, 1}, {0.35f, 0.75f}, {0.7f, 0.3f}, {1, 0}}, 24);
    m.pullField = makeFlatBands(
        "pull_field", {{0, 0.22f}, {0.55f, 0.3f}, {0.85f, 0.55f}, {0.9f, 0.9f}, {0.97f, 0}}, 40);
    m.pullRing = makeFlatBands("pull_ring", {{0.8f, 0}, {0.88f, 1}, {0.96f, 0}}, 40);
    m.mapIsland = drawn("map_island", makeMapIsland);
    fill<MapObject>(m.mapObjects, [](MapObject object) {
        return drawn(mapObjectName(object), [object] { return makeMapObject(object); });
    });
    return m;
}

}  // namespace

const GameMeshes& gameMeshes() {
    // The language runs this initialiser once, even with several threads calling. Nothing reached
    // from build() may call gameMeshes(), as that would re-enter the unfinished initialisation.
    static const GameMeshes meshes = build();
    return meshes;
}

std::vector<const eng::Mesh*> GameMeshes::all() const {
    std::vector<const eng::Mesh*> out;
    const auto add = [&](const std::shared_ptr<eng::Mesh>& mesh) {
        if (mesh) out.push_back(mesh.get());
    };
    for (const auto& b : balls) add(b);
    // The braced list holds copies of the shared pointers, gone after the loop. The raw pointers
    // collected stay valid because the members still own the meshes.
    for (const auto& p :
         {crystal,  machineBody, machineChassis, shopPedestal, unitBox,     sideWall, waterSurface,
          cupBody,  bridge,      binMonster,     pufferfish,   slidingWall, barrel,   flames,
          lampPost, lampBulb,    glowDisc,       pullField,    pullRing,    mapIsland})
        add(p);
    for (const auto& s : skinAddOns) add(s);
    for (const auto& p : floaties) add(p.mesh);
    for (const auto& d : decoSets) {
        add(d.left);
        add(d.right);
    }
    for (const auto& p : endPieces) add(p.mesh);
    for (const auto& h : houses)
        for (const auto& part : {h.walls, h.roof, h.trim}) add(part);
    // meshes() already yields raw pointers, so they bypass the helper, which takes shared ones.
    for (const auto& f : forests)
        for (const eng::Mesh* part : f.meshes()) out.push_back(part);
    for (const auto& o : mapObjects) add(o);
    return out;
}

}  // namespace ruzar
