#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/ui_draw_list.h"

namespace eng {

// Consecutive triangles of an interface batch, drawn in one call.
struct UiRun {
    size_t first = 0;  // vertices
    size_t count = 0;
    std::optional<Color> flat;  // every vertex of the run has this colour
};

// The batch's triangles in runs (replacing `runs`, whose storage is kept from frame to frame),
// each run of one colour where its triangles share it. A software rasteriser draws a
// screen-aligned textured rectangle on a fast path only when its colour is a constant of the
// draw, not a value interpolated from the vertices.
void flatColourRuns(const std::vector<UiVertex>& vertices, std::vector<UiRun>& runs);

// The most texels one screen pixel spans along an axis anywhere in the triangles (the measure a
// mip level is chosen by), for a texture of this size; 0 when there are none.
float largestTexelsPerPixel(const std::vector<UiVertex>& vertices, int textureWidth,
                            int textureHeight);

}  // namespace eng
