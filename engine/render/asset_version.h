#pragma once

#include <cstdint>

namespace eng {

// Versions of GPU-uploaded assets (meshes, textures) are unique across all of them, so a cache
// keyed by address and version never mistakes a new asset at a freed address for the old one.
uint64_t nextAssetVersion();

}  // namespace eng
