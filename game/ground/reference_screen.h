#pragma once

namespace ruzar {

// The portrait screen the game is designed on: the interface is laid out for it and scaled to
// the real screen, a drag steers the machine by pixels of it, and headless runs and screenshots
// use it unless told otherwise.
inline constexpr int kReferenceScreenWidth = 720;
inline constexpr int kReferenceScreenHeight = 1280;

}  // namespace ruzar
