#pragma once

#include "engine/core/component.h"

namespace ruzar {

// Moves the camera back on screens taller than the reference one, so the track keeps its width
// on the screen: at its start, on a tall screen, its object's local position (the camera's
// offset in its rig) is scaled by the screen's height over the reference's at the same width.
class scr_Camera final : public eng::Behaviour<scr_Camera> {
  public:
    void onStart() override;
    void fields(eng::FieldVisitor&) override {}
};

}  // namespace ruzar
