#pragma once

#include "engine/core/game_object.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// An enemy on the track that swallows every ball that touches it. The machine passes it
// unharmed.
class scr_Enemy final : public eng::Behaviour<scr_Enemy> {
  public:
    eng::Ref<eng::ParticleEffect> ps;  // played where a ball vanishes
    eng::Ref<eng::Transform> tr_can;   // the enemy's model

    void onStart() override;
    void onTriggerEnter(eng::Component& other) override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("ps", ps);
        v.visit("tr_can", tr_can);
    }
};

}  // namespace ruzar
