/*
 * Steps a hue on every third frame and, while bl_staranim is set, writes it to the shared
 * material.
 */
#include "game/play/scr_Material.h"

#include "engine/core/engine.h"

namespace ruzar {

namespace {
constexpr float kHueDegreesPerSecond = 500.0f;  // per update; updates run every third frame
}

void scr_Material::onStart() {
    mat_starplayer = mat_starPlayer;
    bl_staranim = false;
}

void scr_Material::onAfterFrame() {
    if (i == 3) {
        // Adds only this frame's time: at 60 frames per second about 8.3 degrees per update, with
        // 20 updates per second.
        f += scene().engine().time().deltaTime * kHueDegreesPerSecond;
        if (bl_staranim) {
            if (f >= 360) f = 0;
            const eng::Color colour = eng::hsvToRgb(f / 360, 0.75f, 1);
            c = colour;
            mat_starplayer->color = colour;
        }
        i = 0;
    }
    ++i;
}

}  // namespace ruzar
