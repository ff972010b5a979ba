#pragma once

#include "engine/core/time.h"

namespace ruzar {

// The game's pacing: 60 frames per second with vertical sync off, asked for at scene start.
inline void requestGameFrameRate(eng::Time& time) {
    time.vSyncCount = 0;
    time.targetFrameRate = 60;
}

}  // namespace ruzar
