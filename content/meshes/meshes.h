#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/meshes/ball_meshes.h"
#include "content/meshes/deco_meshes.h"
#include "content/meshes/end_piece_meshes.h"
#include "content/meshes/flat_meshes.h"
#include "content/meshes/floaty_meshes.h"
#include "content/meshes/forest_meshes.h"
#include "content/meshes/hazard_meshes.h"
#include "content/meshes/house_meshes.h"
#include "content/meshes/lamp_meshes.h"
#include "content/meshes/machine_meshes.h"
#include "content/meshes/map_meshes.h"
#include "content/meshes/scene_piece.h"
#include "content/meshes/track_meshes.h"
#include "engine/render/mesh.h"

namespace ruzar {

// Every mesh of the game, the registry built once on first use. Scene builders take them from
// here; the headers named beside each group say how a piece is framed and which material it
// expects. Meshes whose size the scene build reads are built with the registry; the others are
// stand-ins built when first drawn (eng::Mesh::madeOnFirstUse), so a headless run builds none.
struct GameMeshes {
    // ball_meshes.h: indexed by the level's ball-mesh index; the bonus stage's crystal.
    std::array<std::shared_ptr<eng::Mesh>, kBallShapes> balls;
    std::shared_ptr<eng::Mesh> crystal;

    // machine_meshes.h: the body, the shared chassis, the add-ons of each skin (indexed by
    // Skin) and the shop's pedestal.
    std::shared_ptr<eng::Mesh> machineBody, machineChassis, shopPedestal;
    std::array<std::shared_ptr<eng::Mesh>, kSkinCount> skinAddOns;

    // track_meshes.h: unit pieces the builder scales, and the cup and bridge at stage 0's size.
    std::shared_ptr<eng::Mesh> unitBox, sideWall, waterSurface, cupBody, bridge;

    // Palette-painted scenery (the scenery material, textures t_normal ... t_blue).
    std::array<ScenePiece, kFloatyKinds> floaties;  // floaty_meshes.h, by FloatyKind
    std::array<DecoSet, kDecoSets> decoSets;        // deco_meshes.h
    // end_piece_meshes.h, by EndPieceKind: Beach for the end pieces below level index 30,
    // Boardwalk for the house tiers, Forest for the forest tier.
    std::array<ScenePiece, kEndPieceKinds> endPieces;

    // house_meshes.h and forest_meshes.h: three materials each.
    std::array<HouseModel, kHouseKinds> houses;     // by HouseKind
    std::array<ForestModel, kForestKinds> forests;  // by ForestKind

    // hazard_meshes.h: vertex-coloured, for an untextured white material.
    std::shared_ptr<eng::Mesh> binMonster, pufferfish, slidingWall, barrel, flames;

    // lamp_meshes.h: the night beach's lamps.
    std::shared_ptr<eng::Mesh> lampPost, lampBulb;
    // flat_meshes.h: pools of light, the pull zone's field and its rings.
    std::shared_ptr<eng::Mesh> glowDisc, pullField, pullRing;

    // map_meshes.h: the map's island and its objects, by MapObject (scenery material).
    std::shared_ptr<eng::Mesh> mapIsland;
    std::array<std::shared_ptr<eng::Mesh>, kMapObjects> mapObjects;

    // Every mesh above, for the window's warm-up (each one's drawn() builds it).
    std::vector<const eng::Mesh*> all() const;
};

const GameMeshes& gameMeshes();

}  // namespace ruzar
