#pragma once

#include "game/play/sliding_hazard.h"

namespace ruzar {

// A wall that slides from side to side across the track and removes every ball that touches it.
// It always sets off towards its -x end. The machine passes it unharmed.
class scr_wall final : public SlidingHazard<scr_wall> {
  public:
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override;
};

}  // namespace ruzar
