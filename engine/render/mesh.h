#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/made_on_first_use.h"
#include "engine/core/maths.h"
#include "engine/render/asset_version.h"

namespace eng {

// Triangle geometry made by our code. Per-vertex colours multiply the material's colour, so
// one mesh can carry several painted parts. The renderer uploads it on first use and again
// whenever `version` changes.
//
// A mesh made on first use (`Mesh::madeOnFirstUse`) is a named stand-in whose own vertex lists
// stay empty: its geometry is another mesh, built by a function the first time anything asks for
// `drawn()`, normally the renderer. A run that draws nothing never builds it. Whatever reads
// vertices of a mesh it did not build itself reads them from `drawn()`.
class Mesh final : public Asset {
  public:
    explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

    // A mesh named `name` whose geometry is the mesh `make` returns, built on first use.
    static std::shared_ptr<Mesh> madeOnFirstUse(std::string name,
                                                std::function<std::shared_ptr<Mesh>()> make);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // empty: white
    std::vector<uint32_t> indices;
    uint64_t version = nextAssetVersion();

    void markChanged() { version = nextAssetVersion(); }
    size_t triangleCount() const { return indices.size() / 3; }

    // The mesh whose vertices to draw: this one, or for a mesh made on first use the one its
    // function builds (now, if nothing asked before; other threads asking meanwhile wait).
    const Mesh& drawn() const { return made_ ? *made_->get() : *this; }
    // False only for a mesh made on first use that nothing has drawn yet.
    bool built() const { return !made_ || made_->made(); }

  private:
    // Shared by copies: a copy of a stand-in draws the same geometry.
    std::shared_ptr<MadeOnFirstUse<std::shared_ptr<Mesh>>> made_;
};

}  // namespace eng
