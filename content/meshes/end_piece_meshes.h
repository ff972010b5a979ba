#pragma once

#include "content/meshes/scene_piece.h"

namespace ruzar {

// The festive finish after the last bridge, one look per scenery tier: a sandy beach with a
// balloon arch, a boardwalk with kiosks, a forest clearing with a log arch; flags and bunting
// on all of them. The floor's top is y = 0 and the machine enters at -z, through the arch.
// Normalised along z (-0.5..0.5, the builder reads the root's z-scale as the piece's length);
// x and y in world units. Give the template root the scale (1, 1, size.z).
enum class EndPieceKind { Beach, Boardwalk, Forest };
inline constexpr int kEndPieceKinds = 3;

ScenePiece makeEndPiece(EndPieceKind kind);

}  // namespace ruzar
