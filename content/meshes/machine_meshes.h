#pragma once

#include <memory>

#include "content/textures/livery_textures.h"
#include "engine/render/mesh.h"

namespace ruzar {

// The beach-cleaning machine in its own frame: facing +z, wheels standing on y = 0, about 4
// wide (x -2..2, which the steering margin of twice the machine's scale assumes) and 5.5 long.
// The game scales the machine by (s, s * 0.6666, s), so every part is modelled
// kMachineHeightStretch times taller than it should look.
inline constexpr float kMachineHeightStretch = 1.5f;
// The models stand this far along z from the machine's origin, which is near its front.
inline constexpr float kMachineModelShift = -1.9f;

// The front intake that holds the heap, in the machine's frame (the frame its volumes are given
// in, heights before the 0.6666 squash): the blade's front face stands kIntakeBladeFront ahead
// of the origin, the side plates reach kIntakeLength further, kIntakeWidth apart, and the hood
// over the heap is centred at kIntakeHoodHeight. The chassis draws it where the volumes are.
inline constexpr float kIntakeWidth = 7.0f;
inline constexpr float kIntakeLength = 2.4f;
inline constexpr float kIntakeBladeFront = kMachineModelShift + 2.7f;
inline constexpr float kIntakeHoodHeight = 2.2f;
// The steering lets the intake reach over the track's low side walls, so what the chassis draws
// of it beyond the body's width (x -2..2) stays above this height in the model's frame (before
// the height stretch): over the walls' top at every size of the machine.
inline constexpr float kIntakeSkirtBottom = 0.72f;

// The body (tub, hood and mudguards): no vertex colours, so its material (the body renderer's,
// swapped for the star material on a perfect stage) shows whole; uvs take a livery texture.
std::shared_ptr<eng::Mesh> makeMachineBody();

// Everything that stays the same under every skin: wheels, front intake with its roller, rear
// brush, seat and canopy posts, lights. Vertex-coloured for an untextured white material.
std::shared_ptr<eng::Mesh> makeMachineChassis();

// A skin's own parts: the canopy roof in its colours and its extras (beacon, light bar, ice
// cream, zebra mane, crown...). Vertex-coloured, in the machine's frame.
std::shared_ptr<eng::Mesh> makeSkinAddOn(Skin skin);
std::string skinAddOnName(Skin skin);

// The shop's pedestal under a skin on show, in the same frame as the models: a round, two-tier
// stand centred under the model with its top at y = 0. Vertex-coloured.
std::shared_ptr<eng::Mesh> makeShopPedestal();

}  // namespace ruzar
