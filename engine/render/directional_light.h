#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/render_world.h"

namespace eng {

// Sunlight shining along the object's forward axis. The first live light lights the scene; the
// ambient part comes from RenderSettings.
class DirectionalLight final : public Behaviour<DirectionalLight> {
  public:
    Color color{1.0f, 0.96f, 0.88f, 1};  // warm afternoon sun
    float intensity = 1.0f;

    void onEnable() override { RenderWorld::join(*this); }
    void onDisable() override { RenderWorld::leave(*this); }

    void fields(FieldVisitor& v) override {
        v.visit("color", color);
        v.visit("intensity", intensity);
    }
};

}  // namespace eng
