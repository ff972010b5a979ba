#pragma once

#include "engine/core/component.h"
#include "engine/render/render_world.h"

namespace eng {

// A soft dark disc on the ground under the object, which grounds moving objects without the
// cost of a shadow pass. It fades as the object rises and is gone once the object drops below
// the ground (into a pit).
class BlobShadow final : public Behaviour<BlobShadow> {
  public:
    // World units at scale 1, following the object's horizontal scale; a little wider than the
    // object, or the object hides its own shadow.
    float radius = 0.8f;
    float opacity = 0.5f;
    float groundHeight = 0;  // world y of the surface the shadow lies on
    float fadeHeight = 6;    // height above the ground at which the shadow is gone

    void onEnable() override { RenderWorld::join(*this); }
    void onDisable() override { RenderWorld::leave(*this); }

    void fields(FieldVisitor& v) override {
        v.visit("radius", radius);
        v.visit("opacity", opacity);
        v.visit("groundHeight", groundHeight);
        v.visit("fadeHeight", fadeHeight);
    }
};

}  // namespace eng
