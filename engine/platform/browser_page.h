#pragma once

#include <string>

namespace eng::browser {

// The page's canvas: its drawing buffer follows the size the page lays it out at, times the
// device's pixel ratio capped at `maxPixelRatio`, so phones with dense screens still hold the
// frame rate. Cheap when nothing changed; called before each frame.
void fitCanvas(double maxPixelRatio);

// Writes the in-memory copy of the persistent-data directory to the browser's storage. Calls
// made while a write runs are folded into one more write after it.
void persistData();

// Offers `text` to the browser's share sheet (phones have one); false where there is none.
bool offerShareSheet(const std::string& subject, const std::string& text);
// Puts `text` on the system's clipboard; the browser may refuse, which is logged.
void copyText(const std::string& text);

}  // namespace eng::browser
