#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"

namespace eng {

// Draws the mesh of the MeshFilter on the same object with `material`, while the renderer is
// live (enabled, on an active object). Renderers that share a material and a mesh are drawn in
// one instanced call.
class MeshRenderer final : public Behaviour<MeshRenderer> {
  public:
    std::shared_ptr<Material> material;

    void onEnable() override { RenderWorld::join(*this); }
    void onDisable() override { RenderWorld::leave(*this); }

    void fields(FieldVisitor& v) override { v.visit("material", material); }
};

}  // namespace eng
