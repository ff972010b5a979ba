#pragma once

#include "content/meshes/scene_piece.h"

namespace ruzar {

// Pieces that bob on the water beside the track: a swim ring, a buoy, a rubber duck, an air
// mattress and a floating beach ball. World units, centred on the origin in x and z, with the
// water line at y = 0 (what hangs below it is hidden by the water).
enum class FloatyKind { SwimRing, Buoy, Duck, AirMattress, BeachBall };
inline constexpr int kFloatyKinds = 5;

ScenePiece makeFloaty(FloatyKind kind);

// Where the floaties of a stage bob: on side -1 or +1 of the track, `z` along it from the
// stage's centre, turned by `yaw` degrees, kFloatyBeyondEdge outside the first stage's edge
// (the gap piece they hang under widens with the track). The decoration keeps its islands
// clear of them.
struct FloatySpot {
    FloatyKind kind;
    float side, z, yaw;
};
inline constexpr float kFloatyBeyondEdge = 4.5f;
inline constexpr FloatySpot kFloatySpots[] = {
    {FloatyKind::SwimRing, -1, -70, 0},     {FloatyKind::AirMattress, 1, -40, 25},
    {FloatyKind::Buoy, -1, -5, 0},          {FloatyKind::SwimRing, 1, 25, 0},
    {FloatyKind::AirMattress, -1, 55, -20}, {FloatyKind::Buoy, 1, 80, 0},
};

}  // namespace ruzar
