#pragma once

#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// An explosive barrel that slides from side to side and blows up when the machine touches it,
// throwing the loose and counted balls around it away. It explodes once, then vanishes.
class scr_BOOM final : public eng::Behaviour<scr_BOOM> {
  public:
    eng::Ref<eng::Transform> tr;
    eng::Vec3 v30{0, 0, 0};  // the +x end of the slide
    eng::Vec3 v31{0, 0, 0};  // the -x end
    bool bl_hin = false;     // heading for v30
    float radius = 30;       // blast radius
    float speed = 2.5f;      // replaced at the start by a random rate
    float moveDist = 5;
    float stärke = 1;                  // blast strength, in thousandths
    eng::Ref<eng::ParticleEffect> ps;  // the explosion
    eng::Ref<eng::GameObject> obj_fire;
    bool move = true;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(eng::Volume& other) override;

    void fields(eng::FieldVisitor& v) override;

  private:
    void Explode();
};

}  // namespace ruzar
