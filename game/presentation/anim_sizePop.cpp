/*
 * Plays a dying stretch and squash over a set of parts whenever a growth starts. onFrame notes the
 * parts' rest pose, advances the clock and passes stretchAt's value to apply, which works from the
 * noted pose each time, so no error builds up from frame to frame.
 */
#include "game/presentation/anim_sizePop.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"

namespace ruzar {

namespace {
constexpr float kSeconds = 0.7f;
constexpr float kDepth = 0.3f;    // the first stretch: 30 % taller
constexpr float kBounces = 2.2f;  // swings a second
constexpr float kDieAway = 0.3f;  // seconds for the swing to fall to a third
}  // namespace

float anim_sizePop::stretchAt(float t) {
    // The first crest comes at t = 0.114 s, where the decay is already down to 0.68, giving a
    // stretch of about 1.2.
    if (t <= 0 || t >= kSeconds) return 1;
    const float swing = std::sin(2 * std::numbers::pi_v<float> * kBounces * t);
    return 1 + kDepth * std::exp(-t / kDieAway) * swing;
}

void anim_sizePop::apply(float stretch) {
    // Two axes share the correction: a stretch of 1.21 gives 0.909 across, and 0.909 * 0.909 *
    // 1.21 is 1.
    const float across = 1 / std::sqrt(stretch);
    const eng::Vec3 k{across, stretch, across};
    for (size_t i = 0; i < tr_parts.size() && i < rest_.size(); ++i)
        if (eng::Transform* part = tr_parts[i].get()) {
            part->setLocalPosition(rest_[i].position * k);
            part->setLocalScale(rest_[i].scale * k);
        }
}

void anim_sizePop::onFrame() {
    if (moments_.update().growthStarted) {
        // A growth that begins mid-pop keeps the old rest pose, as reading it now would record a
        // stretched one. Null parts get an empty entry so that indices stay matched.
        if (fl_time < 0) {
            rest_.clear();
            for (const eng::Ref<eng::Transform>& part : tr_parts)
                rest_.push_back(part ? Rest{part->localPosition(), part->localScale()} : Rest{});
        }
        fl_time = 0;
        if (ps_burst) ps_burst->play();
    }
    if (fl_time < 0) return;
    fl_time += scene().engine().time().deltaTime;
    if (fl_time >= kSeconds) {
        apply(1);
        fl_time = -1;
        return;
    }
    apply(stretchAt(fl_time));
}

}  // namespace ruzar
