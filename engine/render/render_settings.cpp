/*
 * Hands out one shared, mutable RenderSettings, built on the first call.
 */
#include "engine/render/render_settings.h"

namespace eng {

RenderSettings& renderSettings() {
    static RenderSettings settings;
    return settings;
}

}  // namespace eng
