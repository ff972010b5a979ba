/*
 * Spreads glyph rasterisation over frames: step() gathers the keys of each canvas that is new or
 * rescaled, sorts the queue by cost and prepares a few from its end.
 */
#include "engine/ui/glyph_warm_up.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"

namespace eng {

void GlyphWarmUp::step(const UiLayout& layout, TextRenderer& text) {
    bool added = false;
    for (const UiCanvasLayout& canvas : layout.canvases()) {
        // Again when the canvas's scale changes (the screen's size did): its glyphs with it.
        const auto [gathered, fresh] = gatheredAt_.try_emplace(canvas.canvas, canvas.pixelsPerUnit);
        if (!fresh && gathered->second == canvas.pixelsPerUnit) continue;
        gathered->second = canvas.pixelsPerUnit;
        for (const Text* t : canvas.canvas->gameObject().getComponentsInChildren<Text>(true))
            text.glyphsOf(*t, canvas.pixelsPerUnit, pending_);
        added = true;
    }
    if (added) {
        // unique() removes only adjacent duplicates, so equal keys, including those left from
        // earlier frames, must be brought together first.
        std::sort(pending_.begin(), pending_.end());
        pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
        // Largest last, to be taken first; the outline before the fill it surrounds.
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const GlyphKey& a, const GlyphKey& b) {
                             return a.pixelSize != b.pixelSize ? a.pixelSize < b.pixelSize
                                                               : a.outline < b.outline;
                         });
    }
    for (int rasterised = 0; rasterised < kGlyphsPerFrame && !pending_.empty();) {
        // Only keys for which prepare() returns true use up the frame's allowance; the others are
        // dropped and the loop goes on.
        if (text.prepare(pending_.back())) ++rasterised;
        pending_.pop_back();
    }
}

void GlyphWarmUp::reset() {
    // Keys are raw pointers: a later canvas at a reused address could otherwise pass for one
    // already gathered.
    gatheredAt_.clear();
    pending_.clear();
}

}  // namespace eng
