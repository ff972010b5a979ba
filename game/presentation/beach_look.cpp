#include "game/presentation/beach_look.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/render_world.h"
#include "game/play/scr_Cup.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

const BeachStyle& BeachLook::style() const {
    const size_t last = styles.size() - 1;
    return styles[std::min(static_cast<size_t>(std::max(scr_Perm::environment, 0)), last)];
}

void BeachLook::onStart() {
    if (styles.empty()) return;
    const BeachStyle& look = style();
    if (sun) {
        sun->transform().setLocalEulerAngles(look.sunEuler);
        sun->color = look.sunColor;
        sun->intensity = look.sunIntensity;
    }
    if (eng::RenderWorld* world = scene().engine().module<eng::RenderWorld>()) {
        // The fog's colour is the beach's own (the profile sets it); only its reach is ours.
        world->settings.ambient = look.ambient;
        world->settings.skyColor = look.sky;
        world->settings.fogLight = look.fogLight;
        world->settings.fogStart = look.fogStart;
        world->settings.fogEnd = look.fogEnd;
    }
    if (mat_ground && look.sand) mat_ground->mainTexture = look.sand;
    if (mat_rail) mat_rail->color = look.rail;
    if (ps_dust) ps_dust->startColor = look.dust;
    if (ps_glints) ps_glints->startColor = look.glints;
}

void BeachLook::onFrame() {
    // The stages are laid out in the run controller's start step, before any frame.
    if (bl_lampsPlaced) return;
    bl_lampsPlaced = true;
    if (!styles.empty() && style().lamps && pref_lamp) placeLamps();
}

void BeachLook::placeLamps() {
    eng::Scene& s = scene();
    for (const eng::Ref<scr_Cup>& cup : scr_Game::scr_cup) {
        if (!cup) continue;
        for (eng::Transform* rail : {cup->tr_L.get(), cup->tr_R.get()}) {
            if (!rail) continue;
            const float length = rail->lossyScale().z;
            const int count = std::max(1, static_cast<int>(std::floor(length / fl_lampSpacing)));
            // The lamps on the left rail lean over the track towards +x, those on the right
            // towards -x.
            const float yaw = rail->position().x < 0 ? 0.0f : 180.0f;
            for (int i = 0; i < count; ++i) {
                const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
                eng::GameObject& lamp = s.instantiate(*pref_lamp);
                lamp.transform().setPosition(rail->transformPoint({0, 0.5f, along - 0.5f}));
                lamp.transform().setLocalEulerAngles({0, yaw, 0});
            }
        }
    }
}

}  // namespace ruzar
