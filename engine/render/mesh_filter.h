#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace eng {

// The mesh that the object's MeshRenderer draws; several filters may share one mesh.
class MeshFilter final : public Behaviour<MeshFilter> {
  public:
    std::shared_ptr<Mesh> mesh;

    void fields(FieldVisitor& v) override { v.visit("mesh", mesh); }
};

}  // namespace eng
