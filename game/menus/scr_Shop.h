#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace ruzar {

// The skin shop. Its owned and selected skins are part of the profile.
class scr_Shop final : public eng::Behaviour<scr_Shop> {
  public:
    static inline std::vector<int32_t> skins;  // owned skins, in the order they were acquired
    static inline int i_selectedSkin = 0;
};

}  // namespace ruzar
