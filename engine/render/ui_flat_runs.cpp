/*
 * Prepares a batch's triangles for drawing: one function groups neighbours by colour, the other
 * measures how densely the texture is sampled. Both step through whole triangles, so one or two
 * leftover vertices are ignored.
 */
#include "engine/render/ui_flat_runs.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::optional<Color> flatColour(const UiVertex* triangle) {
    const Color& c = triangle[0].color;
    if (triangle[1].color == c && triangle[2].color == c) return c;
    return std::nullopt;
}

}  // namespace

void flatColourRuns(const std::vector<UiVertex>& vertices, std::vector<UiRun>& runs) {
    runs.clear();
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3) {
        const std::optional<Color> flat = flatColour(&vertices[i]);
        // Two empty optionals compare equal, so neighbouring triangles of mixed colours share a
        // run too: red, red, mixed, mixed gives two runs of 6 vertices.
        if (!runs.empty() && runs.back().flat == flat) {
            runs.back().count += 3;
        } else {
            runs.push_back({i, 3, flat});
        }
    }
}

float largestTexelsPerPixel(const std::vector<UiVertex>& vertices, int textureWidth,
                            int textureHeight) {
    const Vec2 texels(static_cast<float>(textureWidth), static_cast<float>(textureHeight));
    float largest = 0;
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3) {
        const UiVertex* t = &vertices[i];
        const Vec2 p1 = Vec2(t[1].position) - Vec2(t[0].position);
        const Vec2 p2 = Vec2(t[2].position) - Vec2(t[0].position);
        const float area = p1.x * p2.y - p2.x * p1.y;
        if (std::abs(area) < 1e-6f) continue;  // covers no pixel
        const Vec2 t1 = (t[1].uv - t[0].uv) * texels;
        const Vec2 t2 = (t[2].uv - t[0].uv) * texels;
        // Texels per pixel along screen x and y: the texture-space edges through the inverse of
        // the screen-space ones.
        const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area;
        const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / area;
        // A rectangle 100 pixels wide showing 200 texels across gives alongX a length of 2; a
        // result below 1 means the texture is magnified.
        largest = std::max({largest, glm::length(alongX), glm::length(alongY)});
    }
    return largest;
}

}  // namespace eng
