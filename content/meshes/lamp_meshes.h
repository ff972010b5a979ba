#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace ruzar {

// A lamp post that stands on a rail and leans its head over the track (+x), vertex-coloured for
// a white material; its glowing bulb is apart, for its own material (the pool of light it throws
// is a flat disc, flat_meshes.h). Heights in world units above the rail's top.
inline constexpr float kLampHeight = 7.0f;
inline constexpr float kLampReach = 2.4f;  // from the post to the bulb, over the track

std::shared_ptr<eng::Mesh> makeLampPost();
std::shared_ptr<eng::Mesh> makeLampBulb();

}  // namespace ruzar
