/*
 * Computes one frame of a slide and keeps no state; the caller stores position and direction.
 */
#include "game/play/slide.h"

#include <algorithm>

namespace ruzar {

eng::Vec3 Slide::step(eng::Vec3 position, eng::Vec3 plus, eng::Vec3 minus, bool& towardsPlus,
                      float speed, float dt) {
    // Without the upper limit, a long frame would carry the position past the end.
    const float t = std::clamp(speed * dt, 0.0f, 1.0f);
    if (towardsPlus) {
        position += (plus - position) * t;
        if (position.x >= plus.x - kTurnMargin) towardsPlus = false;
    } else {
        position += (minus - position) * t;
        if (position.x <= minus.x + kTurnMargin) towardsPlus = true;
    }
    return position;
}

}  // namespace ruzar
