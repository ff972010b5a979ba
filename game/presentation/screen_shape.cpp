/*
 * Measures the aspect, floors it to tenths and compares that with a limit, so that small
 * differences between screens fall into one class.
 */
#include "game/presentation/screen_shape.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace ruzar {

namespace {
constexpr float kTallestClass = 0.5f;
}  // namespace

float screenClass(float aspect) {
    return std::floor(aspect * 10.0f) / 10.0f;
}

bool isTallScreen(float aspect) {
    // 9:16 is 0.5625 and floors to 0.5, so the reference shape itself is tall; 10:16 is 0.625,
    // floors to 0.6 and is not.
    return screenClass(aspect) <= kTallestClass;
}

float screenAspect(const eng::Component& component) {
    if (const eng::RenderWorld* world = eng::RenderWorld::of(component))
        if (const eng::Camera* camera = world->mainCamera()) return camera->aspect();
    const eng::Input& input = component.scene().engine().input();
    return static_cast<float>(input.screenWidth) / static_cast<float>(input.screenHeight);
}

}  // namespace ruzar
