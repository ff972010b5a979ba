#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/launch_values.h"
#include "engine/ui/image.h"

namespace ruzar {

// The full-screen overlay of every scene: each freshly loaded scene fades in from the overlay's
// colour, and a scene change first fades out to it (0.2 s each way). Until its first fade-in
// ends the overlay catches the pointer, so the scene's buttons cannot be pressed.
class Scr_Fade final : public eng::Behaviour<Scr_Fade> {
  public:
    static inline bool bl_aktiv = true;  // a fade is running
    static inline int s = 0;             // the scene to load when the fade-out ends

    // Fades out, then loads scene `scene`; returns at once.
    static void SetScene(int scene);

    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("img", img);
        v.visit("col", col);
        v.visit("bl_forward", bl_forward);
    }

  private:
    eng::Ref<eng::Image> img;
    eng::Color col;           // the overlay's colour; its alpha is the fade
    bool bl_forward = false;  // fading out (alpha rising), else fading in

    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(bl_aktiv, s);
};

}  // namespace ruzar
