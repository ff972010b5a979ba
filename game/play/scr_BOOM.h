#pragma once

#include "engine/core/game_object.h"
#include "game/play/sliding_hazard.h"

namespace ruzar {

// An explosive barrel that slides from side to side and blows up when the machine touches it,
// throwing the loose and counted balls around it away. It explodes once, then vanishes.
class scr_BOOM final : public SlidingHazard<scr_BOOM> {
  public:
    eng::Ref<eng::GameObject> obj_fire;
    bool move = true;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override;

  private:
    void Explode();
};

}  // namespace ruzar
