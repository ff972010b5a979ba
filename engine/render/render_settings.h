#pragma once

#include "engine/core/color.h"

namespace eng {

// The scene's look: fog, ambient light, sky and shadow colours (RenderWorld::settings).
struct RenderSettings {
    bool fog = true;
    Color fogColor{0.82f, 0.95f, 1.0f, 1.0f};
    // How brightly the scene's light shows the fog: a night dims a pale haze that a day shows
    // as it is. The fog and the sky's horizon are drawn in seenFog().
    Color fogLight{1, 1, 1, 1};
    float fogStart = 60.0f;  // linear fog, world units from the camera
    float fogEnd = 320.0f;
    Color ambient{0.45f, 0.48f, 0.58f, 1.0f};  // a cool sky fill under a warm sun
    // Top of the sky gradient of cameras that clear to the sky; the horizon is the fog colour.
    Color skyColor{0.42f, 0.72f, 0.98f, 1.0f};
    Color shadowColor{0.16f, 0.13f, 0.28f, 1.0f};  // blob shadows: a cool dark, never black

    Color seenFog() const {
        return {fogColor.r * fogLight.r, fogColor.g * fogLight.g, fogColor.b * fogLight.b, 1};
    }
};

}  // namespace eng
