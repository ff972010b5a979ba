#pragma once

#include "engine/core/component.h"
#include "engine/core/launch_values.h"

namespace ruzar {

// The beach map. Its progress is part of the profile.
class scr_Map final : public eng::Behaviour<scr_Map> {
  public:
    // Puts every static of the class back to its launch value, as a fresh launch has them.
    static void resetStatics() { launch_.restore(); }

    static inline int index = 0;     // map objects unlocked; the next one to unlock
    static inline bool max = false;  // every map object is unlocked

    // Bound to the back button: returns to the game scene.
    void Back();

  private:
    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(index, max);
};

}  // namespace ruzar
