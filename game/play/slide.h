#pragma once

#include "engine/core/maths.h"

namespace ruzar {

// The side-to-side slide of walls and barrels between the ends `plusEnd` (+x) and `minusEnd`
// (-x): each frame the position covers the fraction `speed`·dt of what remains towards the end
// it heads for, so it eases out, and turns 0.25 units before reaching it.
struct Slide {
    static constexpr float kTurnMargin = 0.25f;

    // The ends of a slide of `length` centred on `start`.
    static eng::Vec3 plusEnd(eng::Vec3 start, float length) {
        return {start.x + length * 0.5f, start.y, start.z};
    }
    static eng::Vec3 minusEnd(eng::Vec3 start, float length) {
        return {start.x - length * 0.5f, start.y, start.z};
    }

    // One frame's move from `position`; flips `towardsPlus` at the turn.
    static eng::Vec3 step(eng::Vec3 position, eng::Vec3 plus, eng::Vec3 minus, bool& towardsPlus,
                          float speed, float dt);
};

}  // namespace ruzar
