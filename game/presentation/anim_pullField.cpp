#include "game/presentation/anim_pullField.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"

namespace ruzar {

namespace {
constexpr float kInnermost = 0.18f;  // a ring vanishes at this share of the radius
}  // namespace

float anim_pullField::sizeAt(float phase) {
    // Slow at the edge, quick at the end, as a ball is drawn in.
    return 1 - (1 - kInnermost) * phase * phase;
}

float anim_pullField::alphaAt(float phase) {
    return std::sin(std::numbers::pi_v<float> * std::sqrt(phase));
}

void anim_pullField::onFrame() {
    fl_time += scene().engine().time().deltaTime;
    fl_time = std::fmod(fl_time, fl_period);
    const size_t n = tr_rings.size();
    for (size_t i = 0; i < n; ++i) {
        float phase = fl_time / fl_period + static_cast<float>(i) / static_cast<float>(n);
        phase -= std::floor(phase);
        if (eng::Transform* ring = tr_rings[i].get()) {
            const float size = fl_radius * sizeAt(phase);
            ring->setLocalScale({size, 1, size});
        }
        if (i < mat_rings.size() && mat_rings[i]) mat_rings[i]->color.a = fl_alpha * alphaAt(phase);
    }
}

}  // namespace ruzar
