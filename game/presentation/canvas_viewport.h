#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace ruzar {

// Keeps the camera on its object drawing into a band across a screen-space canvas, given in
// canvas units about the canvas's centre, however the canvas is scaled to the screen: the band
// stays where the canvas's own elements leave room for it on every screen shape.
class CanvasViewport final : public eng::Behaviour<CanvasViewport> {
  public:
    eng::Ref<eng::CanvasScaler> scaler;
    float bottom = 0, top = 0;

    void onEnable() override { fit(); }
    void onAfterFrame() override { fit(); }

    void fields(eng::FieldVisitor& v) override {
        v.visit("scaler", scaler);
        v.visit("bottom", bottom);
        v.visit("top", top);
    }

  private:
    void fit();
};

}  // namespace ruzar
