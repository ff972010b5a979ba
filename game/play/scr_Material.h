#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/launch_values.h"
#include "engine/render/material.h"

namespace ruzar {

// The machine's look after a perfect stage: while on, the hue of the shared star material
// cycles, updated every third frame.
class scr_Material final : public eng::Behaviour<scr_Material> {
  public:
    static inline bool bl_staranim = false;
    static inline std::shared_ptr<eng::Material> mat_starplayer;

    std::shared_ptr<eng::Material> mat_starPlayer;

    void onStart() override;
    void onAfterFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("mat_starPlayer", mat_starPlayer);
        v.visit("f", f);
        v.visit("c", c);
        v.visit("i", i);
    }

  private:
    float f = 0;  // hue in degrees
    eng::Color c{0, 0, 0, 0};
    int i = 0;

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(bl_staranim, mat_starplayer);
};

}  // namespace ruzar
