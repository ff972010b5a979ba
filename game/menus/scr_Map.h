#pragma once

#include "engine/core/component.h"

namespace ruzar {

// The beach map. Its progress is part of the profile.
class scr_Map final : public eng::Behaviour<scr_Map> {
  public:
    static inline int index = 0;     // map objects unlocked; the next one to unlock
    static inline bool max = false;  // every map object is unlocked

    // Bound to the back button: returns to the game scene.
    void Back();
};

}  // namespace ruzar
