/*
 * Fades an image in, loads the scene given to SetScene once it is opaque, then fades it out and
 * goes idle. onFrame works only while bl_aktiv is set, and bl_forward holds the direction.
 */
#include "game/menus/Scr_Fade.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace ruzar {

namespace {
constexpr float kFadeRate = 5.0f;  // a whole fade takes 0.2 s
}  // namespace

void Scr_Fade::SetScene(int scene) {
    s = scene;
    bl_aktiv = true;
}

void Scr_Fade::onStart() {
    img = gameObject().getComponent<eng::Image>();
    col = img->color;
    col.a = 1;
}

void Scr_Fade::onFrame() {
    if (!bl_aktiv) return;
    eng::Engine& engine = scene().engine();
    const float step = engine.time().deltaTime * kFadeRate;
    if (bl_forward) {
        col.a += step;
        if (col.a >= 1) {
            bl_forward = false;
            engine.loadScene(s);
        }
    } else {
        col.a -= step;
        if (col.a <= 0) {
            bl_aktiv = false;
            col.a = 0;
            bl_forward = true;
            // The faded-out image stops being a touch target.
            img->raycastTarget = false;
        }
    }
    img->color = col;
}

}  // namespace ruzar
