/*
 * Turns a trail's samples into separate triangles, walking from head to tail. Each point gets a
 * left and a right edge, offset at right angles to both the ribbon's direction and the line to the
 * camera, and each point after the first is joined to the one before by two triangles. Age
 * relative to the lifetime drives width, colour and u alike.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/trail.h"

namespace eng {

namespace {

Color tint(Color a, const Material* material) {
    if (!material) return a;
    const Color& m = material->color;
    return {a.r * m.r, a.g * m.g, a.b * m.b, a.a * m.a};
}

}  // namespace

void appendTrailRibbon(const Trail& trail, double now, Vec3 cameraPosition,
                       std::vector<RibbonVertex>& out) {
    // Index 0 is the head; the newest sample sits at the back of the trail's list.
    const std::vector<Trail::Point>& samples = trail.points();
    Trail::Point head{Vec3(trail.transform().drawMatrix()[3]), now};
    // Without the distance test, a resting object would put the head on top of its newest sample
    // and add a segment with no direction.
    const bool withHead =
        trail.emitting && trail.gameObject().activeInHierarchy() &&
        (samples.empty() || glm::distance(samples.back().position, head.position) > 1e-4f);
    const size_t count = samples.size() + (withHead ? 1 : 0);
    if (count < 2) return;
    auto point = [&](size_t i) -> const Trail::Point& {
        if (withHead) {
            if (i == 0) return head;
            --i;
        }
        return samples[samples.size() - 1 - i];
    };

    const float lifetime = std::max(trail.lifetime, 1e-4f);
    Vec3 lastSide(0, 0, 0);
    Vec3 prevLeft{}, prevRight{};
    Color prevColor{};
    float prevU = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 p = point(i).position;
        // The direction spans both neighbours, so a bend is shared between its two segments; at
        // either end the index clamps to the point itself.
        const Vec3 along =
            point(std::min(i + 1, count - 1)).position - point(i > 0 ? i - 1 : 0).position;
        Vec3 side = glm::cross(along, p - cameraPosition);
        const float length = glm::length(side);
        // The cross product vanishes when the ribbon runs straight at the camera, so the previous
        // side is reused instead of dividing by zero.
        side = length > 1e-6f ? side / length : lastSide;
        lastSide = side;

        // With a lifetime of 2, a sample 0.5 seconds old gives t = 0.25; widths 1 to 0 then make
        // halfWidth 0.375.
        const float t = std::clamp(static_cast<float>(now - point(i).time) / lifetime, 0.0f, 1.0f);
        const float halfWidth = 0.5f * (trail.startWidth + (trail.endWidth - trail.startWidth) * t);
        const Vec3 left = p - side * halfWidth;
        const Vec3 right = p + side * halfWidth;
        const Color color = tint(trail.colorGradient.evaluate(t), trail.material.get());
        if (i > 0) {
            out.push_back({prevLeft, prevColor, {prevU, 0}});
            out.push_back({prevRight, prevColor, {prevU, 1}});
            out.push_back({right, color, {t, 1}});
            out.push_back({prevLeft, prevColor, {prevU, 0}});
            out.push_back({right, color, {t, 1}});
            out.push_back({left, color, {t, 0}});
        }
        prevLeft = left;
        prevRight = right;
        prevColor = color;
        prevU = t;
    }
}

}  // namespace eng
