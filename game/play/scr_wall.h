#pragma once

#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// A wall that slides from side to side across the track and removes every ball that touches it.
// It always sets off towards its -x end. The machine passes it unharmed.
class scr_wall final : public eng::Behaviour<scr_wall> {
  public:
    eng::Ref<eng::Transform> tr;
    eng::Vec3 v30{0, 0, 0};  // the +x end of the slide
    eng::Vec3 v31{0, 0, 0};  // the -x end
    bool bl_hin = false;     // heading for v30
    float radius = 30;       // unused by the wall; kept with the shared slide fields
    float speed = 2.5f;
    float moveDist = 5;
    float stärke = 1;  // unused by the wall
    eng::Ref<eng::ParticleEffect> ps;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(eng::Volume& other) override;

    void fields(eng::FieldVisitor& v) override;
};

}  // namespace ruzar
