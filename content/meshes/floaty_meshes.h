#pragma once

#include "content/meshes/scene_piece.h"

namespace ruzar {

// Pieces that bob on the water beside the track: a swim ring, a buoy, a rubber duck, an air
// mattress and a floating beach ball. World units, centred on the origin in x and z, with the
// water line at y = 0 (what hangs below it is hidden by the water).
enum class FloatyKind { SwimRing, Buoy, Duck, AirMattress, BeachBall };
inline constexpr int kFloatyKinds = 5;

ScenePiece makeFloaty(FloatyKind kind);

}  // namespace ruzar
