#include "game/presentation/camera_feel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/render_world.h"

namespace ruzar {

namespace {

constexpr float kFlingShake = 0.45f;  // world units
constexpr float kPerfectShake = 0.8f;
constexpr float kShakeSeconds = 0.35f;    // it dies away over this
constexpr float kHoldAfterGrowth = 0.2f;  // the grown machine is seen at the old distance
constexpr float kEaseBack = 0.7f;         // then the view eases back over this

// 0 .. 1 with a soft start and end.
float smooth(float t) {
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void CameraFeel::onStart() {
    if (const eng::RenderWorld* world = scene().engine().module<eng::RenderWorld>())
        camera = world->mainCamera();
}

void CameraFeel::onFrame() {
    if (!camera) return;
    const float dt = scene().engine().time().deltaTime;
    const MachineMoments::Frame now = moments_.update();
    if (now.stopped) {
        fl_shake = kFlingShake;
        fl_shakeTime = 0;
    }
    if (now.perfect) {
        fl_shake = kPerfectShake;
        fl_shakeTime = 0;
    }
    const eng::Vec3 machine = transform().position();
    const eng::Vec3 placed = camera->transform().position();  // where the machine put it
    if (now.growthStarted) {
        // The physics steps of this frame have placed the camera, and the growth has not yet
        // moved it: this is the offset from before the growth.
        v3_heldDistance = machine - placed;
        bl_holding = true;
        fl_release = -1;
    }
    if (now.growthEnded) fl_release = 0;

    eng::Vec3 offset{0, 0, 0};
    if (bl_holding) {
        // Drawn at the machine less the offset it had, however far the machine has put it.
        float hold = 1;
        if (fl_release >= 0) {
            fl_release += dt;
            hold = 1 - smooth((fl_release - kHoldAfterGrowth) / kEaseBack);
            if (hold <= 0) bl_holding = false;
        }
        offset += (machine - v3_heldDistance - placed) * hold;
    }
    if (fl_shakeTime < kShakeSeconds) {
        fl_shakeTime += dt;
        const float left = std::fmax(0.0f, 1 - fl_shakeTime / kShakeSeconds);
        const float a = fl_shake * left * left;
        const float t = fl_shakeTime;
        offset += eng::Vec3(std::sin(t * 91.0f), std::sin(t * 73.0f + 1.3f) * 0.8f,
                            std::sin(t * 57.0f + 2.1f) * 0.4f) *
                  a;
    }
    camera->viewOffset = offset;
}

}  // namespace ruzar
