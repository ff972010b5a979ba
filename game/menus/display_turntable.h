#pragma once

#include "engine/core/component.h"

namespace ruzar {

// Turns the skins on show in the shop slowly about their own up axis: every active child of its
// object that carries a str_name (a display copy) has its first child, the skin's turning
// node, turned. The copies on the machine are not under it and stay still.
class DisplayTurntable final : public eng::Behaviour<DisplayTurntable> {
  public:
    float degreesPerSecond = 40;

    void onFrame() override;

    void fields(eng::FieldVisitor& v) override;

  private:
    float angle_ = 0;
};

}  // namespace ruzar
