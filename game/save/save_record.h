#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ruzar {

// The save record `Data`: what `scr_Perm.Save` gathers from the profile's owners and `Load`
// spreads back. Members are in declaration order, which is also their order in the stream.
struct Data {
    int32_t i_level = 0;
    int32_t i_best = 0;
    int32_t i_money = 0;
    int32_t index = 0;
    bool max = false;
    int32_t i_selectedSkin = 0;
    bool bl_setVibrate = false;
    std::optional<std::vector<int32_t>> skins;  ///< nullopt: the stream holds no list (null).
    bool pushnotstart = false;
    bool accept = false;

    bool operator==(const Data&) const = default;
};

}  // namespace ruzar
