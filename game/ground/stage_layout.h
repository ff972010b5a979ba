#pragma once

#include <cmath>

namespace ruzar {

// Where a stage's pieces stand: the stage template (content) is laid out with these, and the
// level builder moves the same pieces again when it stretches a copy to its full length.
// Lengths along the track (z) are measured from the far end of the stage's ground.

inline constexpr float kTrackWidth = 30.0f;        // the first stage's; the template is this wide
inline constexpr float kWidthGrowth = 1.125f;      // each stage is an eighth wider than the last
inline constexpr float kGroundExtension = 180.0f;  // added to the template ground's length
inline constexpr float kRootToGround = 25.5f;      // from a stage root up to the ground's top,
inline constexpr float kStageHeight = -kRootToGround;  // so the ground's top is at height 0
inline constexpr float kWaterLevel = -0.5f;  // world height of the water and the scenery on it

inline constexpr float kCupBeyondEnd = 6.0f;       // the cup's centre
inline constexpr float kStopLineBeforeEnd = 4.5f;  // where the machine halts and flings
inline constexpr float kFarPostBeyondEnd = 10.5f;  // the posts across the gap, with the counter

inline constexpr float kFirstGroundStart = 15.0f;  // where the first stage's ground begins
inline constexpr float kGap = 10.0f;               // between one stage's ground and the next
inline constexpr float kHouseClearance = 20.0f;    // a house's inner face stands 10 outside

// The track's width on stage `stage` (0 is the first).
inline float stageWidth(int stage) {
    return kTrackWidth * std::pow(kWidthGrowth, static_cast<float>(stage));
}

}  // namespace ruzar
