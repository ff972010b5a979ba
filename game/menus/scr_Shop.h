#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/launch_values.h"

namespace ruzar {

// The skin shop. Its owned and selected skins are part of the profile.
class scr_Shop final : public eng::Behaviour<scr_Shop> {
  public:
    // Puts every static of the class back to its launch value, as a fresh launch has them.
    static void resetStatics() { launch_.restore(); }

    static inline std::vector<int32_t> skins;  // owned skins, in the order they were acquired
    static inline int i_selectedSkin = 0;

  private:
    // The statics' launch values, taken as the program starts.
    static inline const eng::LaunchValues launch_ = eng::LaunchValues(skins, i_selectedSkin);
};

}  // namespace ruzar
