#pragma once

#include "content/meshes/scene_piece.h"

namespace ruzar {

// Decoration sets for the first scenery tiers: sand islands on both sides of the track with
// parasols, towels, beach balls, deckchairs, sandcastles and palms. In world units, centred on
// the stage's centre (where the builder puts them), y = 0 the water line. The islands keep to
// |x| >= 25 so they clear the widest track, and on the -x side they leave |z| < 14 free for
// the house that the second tier stands there.
inline constexpr int kDecoSets = 3;
ScenePiece makeDecoSet(int index);
std::string decoSetName(int index);

}  // namespace ruzar
