#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/text_renderer.h"

namespace eng {

class Canvas;
class UiLayout;

// Rasterises ahead, a few a frame, the glyphs that the texts of the shown canvases will need,
// hidden texts included (a praise that pops up, a result panel), so that the frame that first
// shows one does not stall: a large outlined glyph takes about a millisecond to rasterise.
// The largest glyphs go first, as they cost the most.
class GlyphWarmUp {
  public:
    static constexpr int kGlyphsPerFrame = 2;

    // Once a frame, after the interface is drawn.
    void step(const UiLayout& layout, TextRenderer& text);
    // The scene goes: its canvases with it.
    void reset();

  private:
    std::unordered_map<const Canvas*, float> gatheredAt_;  // the scale its texts were gathered at
    std::vector<GlyphKey> pending_;                        // the largest last
};

}  // namespace eng
