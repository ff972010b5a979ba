#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// Pieces of the stage template.

// A unit box centred on the origin: the ground (child 0, scaled to W x height x L), the lane
// markings and the stop line. Its top face maps 0..1 with u along x and v along z, so a
// material tiles its texture with textureScale = (W, L) / tile size.
std::shared_ptr<eng::Mesh> makeUnitBox();

// A low side wall: unit extent, centred, running along z with a rounded (faceted) top. u runs
// around its profile, v along its length, so textureScale.y tiles it along the stage.
std::shared_ptr<eng::Mesh> makeSideWall();

// A unit water surface: one quad in the xz plane facing up, uvs 0..1.
std::shared_ptr<eng::Mesh> makeWaterSurface();

// The cup's body at the first stage's size, in world units: an open tray 30 wide (x), 10 long
// (z) and 3 deep, centred, its rim at y = 1.5. The builder widens the cup for later stages.
// Plank uvs tile in world units (kPlankTile), so its material keeps textureScale (1, 1).
std::shared_ptr<eng::Mesh> makeCupBody();

// The bridge at the first stage's size, in world units, laid out for the bridge's open local
// rotation, Euler (0, -90, 90), which turns local +x up, local +y back towards the machine and
// local z across the track: the walking surface lies at x = 0 with the planks below it; from
// the hinge at the origin the deck runs 11 along +y; it is 30 wide in z. Planks tile the wood
// plank texture in world units (textureScale (1, 1)).
std::shared_ptr<eng::Mesh> makeBridge();
inline constexpr float kPlankTile = 6.0f;  // world units per repeat of the plank texture

}  // namespace ruzar
