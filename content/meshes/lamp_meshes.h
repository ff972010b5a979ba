#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// A lamp post that stands on a rail and leans its head over the track (+x), vertex-coloured for
// a white material; its glowing bulb and the pool of light it throws on the ground are apart, for
// their own materials. Heights in world units above the rail's top.
inline constexpr float kLampHeight = 7.0f;
inline constexpr float kLampReach = 2.4f;  // from the post to the bulb, over the track

std::shared_ptr<eng::Mesh> makeLampPost();
std::shared_ptr<eng::Mesh> makeLampBulb();
// A flat disc on the ground, radius 1, its uvs over 0..1 for a soft round texture.
std::shared_ptr<eng::Mesh> makeLightPool();

}  // namespace ruzar
