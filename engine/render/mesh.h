#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/asset_version.h"

namespace eng {

// Triangle geometry made by our code. Per-vertex colours multiply the material's colour, so
// one mesh can carry several painted parts. The renderer uploads it on first use and again
// whenever `version` changes.
class Mesh final : public Asset {
  public:
    explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // empty: white
    std::vector<uint32_t> indices;
    uint64_t version = nextAssetVersion();

    void markChanged() { version = nextAssetVersion(); }
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace eng
