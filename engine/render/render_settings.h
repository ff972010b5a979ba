#pragma once

#include "engine/core/color.h"

namespace eng {

// Scene-wide look that lasts until it is set again (also across scene loads).
struct RenderSettings {
    bool fog = true;
    Color fogColor{0.82f, 0.95f, 1.0f, 1.0f};
    float fogStart = 60.0f;  // linear fog, world units from the camera
    float fogEnd = 320.0f;
    Color ambient{0.55f, 0.58f, 0.65f, 1.0f};
};

RenderSettings& renderSettings();

}  // namespace eng
