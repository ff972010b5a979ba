#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"

namespace ruzar {

// Decoration sets for the first scenery tiers: sand islands just outside the rails on both sides
// of the track with parasols, towels, beach balls, deckchairs, sandcastles and palms. In world
// units, y = 0 the water line, z from the stage's centre; each side's x is measured from the
// track's edge on that side (where the builder stands it), the left side's outwards to -x, the
// right side's to +x. The islands keep kDecoRailClearance outside the edge, leave room for the
// floaties bobbing beside the track, and on the left side leave |z| < kDecoHouseRoom free for
// the house that the second tier stands there.
struct DecoSet {
    std::shared_ptr<eng::Mesh> left, right;
};
inline constexpr int kDecoSets = 3;
inline constexpr float kDecoRailClearance = 1.5f;
inline constexpr float kDecoHouseRoom = 14.0f;
// One side (-1 left, +1 right) of set `index`, and its mesh's name.
std::shared_ptr<eng::Mesh> makeDecoSide(int index, float side);
std::string decoSideName(int index, float side);

}  // namespace ruzar
