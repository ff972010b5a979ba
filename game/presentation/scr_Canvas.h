#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace ruzar {

// Fits an interface canvas to the screen's shape: its scaler matches the screen's width on tall
// screens (the reference layout's width always fits) and its height on wider ones. Set at the
// start, and again whenever the screen's size changes (a resized window).
class scr_Canvas final : public eng::Behaviour<scr_Canvas> {
  public:
    void onStart() override;
    void onFrame() override;
    void fields(eng::FieldVisitor&) override {}

  private:
    void fit();
    eng::Vec2 fittedScreen_{0, 0};
};

}  // namespace ruzar
