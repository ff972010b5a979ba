#pragma once

#include <array>
#include <cstdint>

namespace ruzar {

// The classic machine's paint and the balls' colours, 0xRRGGBB: the livery, the model and the
// game's icon all read them here, so the icon always shows the machine the player starts with.
inline constexpr uint32_t kClassicYellow = 0xFFD43B;
inline constexpr uint32_t kClassicStripe = 0x343A40;  // the hazard stripes and dark trim
inline constexpr uint32_t kClassicBeacon = 0xFF922B;
inline constexpr uint32_t kTyre = 0x3A3F47;

inline constexpr std::array<uint32_t, 6> kBallColours = {0xFF5C6B, 0xFFC733, 0x4DCC73,
                                                         0x409EFF, 0xB873FF, 0xFF8C33};

}  // namespace ruzar
