#pragma once

#include <array>
#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// The ball shapes a level can use, by the value of the level's ball-mesh index (0..4). Each fits
// the unit cube centred on the origin, its largest side 0.9 to 1 so the shapes look alike in
// size (the game scales balls to 1.25).
// Hundreds are drawn at once, so each stays within kBallTriangleBudget triangles.
enum class BallShape { Sphere, Cube, Pill, Gem, Can };
inline constexpr int kBallShapes = 5;
inline constexpr size_t kBallTriangleBudget = 100;

std::shared_ptr<eng::Mesh> makeBallMesh(BallShape shape);

// The bonus stage's crystal: a faceted six-sided point at both ends, unit tall.
std::shared_ptr<eng::Mesh> makeCrystalMesh();

}  // namespace ruzar
