#pragma once

#include <string>

#include "engine/core/maths.h"

namespace eng::browser {

// The page's canvas: its drawing buffer follows the size the page lays it out at times the
// device's pixel ratio, rounded down as SDL's own resize handling does, so that the two agree.
// This also catches layout changes that send the window no resize event. Cheap when nothing
// changed; called before each frame.
void fitCanvas();
// The canvas's drawing buffer in pixels: what the page shows and the pointer maps onto.
Vec2 canvasBufferSize();

// Whether the page holds the game still: after it was hidden (until the player taps to go on)
// and while a phone is held sideways. The page shows why over the canvas.
bool pageHoldsGame();
// A buzz of the phone's vibration motor, where the browser has one (navigator.vibrate).
void vibrate(int milliseconds);

// Writes the in-memory copy of the persistent-data directory to the browser's storage. Calls
// made while a write runs are folded into one more write after it.
void persistData();

// Offers `text` to the browser's share sheet (phones have one); false where there is none.
bool offerShareSheet(const std::string& subject, const std::string& text);
// Puts `text` on the system's clipboard; the browser may refuse, which is logged.
void copyText(const std::string& text);

}  // namespace eng::browser
