#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// The hazards' models, vertex-coloured for an untextured white material. Each stands on y = 0
// at its origin (the pufferfish floats about it), world size (the enemy's model keeps a world scale
// of 1), and faces +z: enemies are turned to face the player, so their mouths look down the track
// towards the machine.

// How much larger each model is than its parts as modelled: the bin is about 3.2 across and 5
// tall, the pufferfish 3 across (centred on its origin), the barrel 2.5 across and 2.9 tall;
// each stands well over the heap of balls it meets.
inline constexpr float kBinMonsterScale = 1.6f;
inline constexpr float kPufferfishScale = 1.5f;
inline constexpr float kBarrelScale = 1.6f;

// "Enemy1": a green trash bin with its lid thrown open, eyes on the lid and teeth round the rim.
std::shared_ptr<eng::Mesh> makeBinMonster();
// "Enemy3": a spiky pufferfish with a wide-open mouth, floating just over the sand.
std::shared_ptr<eng::Mesh> makePufferfish();
// "Enemy2": a red and white striped barrier `length` long across x and kSlidingWallHeight tall,
// on two feet.
inline constexpr float kSlidingWallLength = 6.0f;
inline constexpr float kSlidingWallHeight = 2.9f;
std::shared_ptr<eng::Mesh> makeSlidingWall(float length);
// The explosive barrel: red with dark hoops and a yellow warning band, open at the top.
std::shared_ptr<eng::Mesh> makeBarrel();
// The flames on the barrel's top, from y = 0 up.
std::shared_ptr<eng::Mesh> makeFlames();

}  // namespace ruzar
