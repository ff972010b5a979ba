#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/live_list.h"
#include "engine/render/material.h"

namespace eng {

// Draws the mesh of the MeshFilter on the same object with `material`, while the renderer is
// live (enabled, on an active object). Renderers that share a material and a mesh are drawn in
// one instanced call.
class MeshRenderer final : public Behaviour<MeshRenderer> {
  public:
    std::shared_ptr<Material> material;

    void onEnable() override { LiveList<MeshRenderer>::add(this); }
    void onDisable() override { LiveList<MeshRenderer>::remove(this); }

    void fields(FieldVisitor& v) override { v.visit("material", material); }
};

}  // namespace eng
