/*
 * Ages a trail after each frame, then samples the drawn position if it has moved far enough.
 * Expiry comes before the emitting check, so a stopped trail still fades.
 */
#include "engine/render/trail.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

void Trail::onAfterFrame() {
    const double now = scene().engine().time().time;
    // Samples are appended in time order, so the expired ones sit at the front.
    size_t expired = 0;
    while (expired < points_.size() && now - points_[expired].time > lifetime) ++expired;
    points_.erase(points_.begin(), points_.begin() + static_cast<long>(expired));

    if (!emitting) return;
    const Vec3 position(transform().drawMatrix()[3]);
    if (!points_.empty() && glm::distance(points_.back().position, position) < minVertexDistance)
        return;
    if (points_.size() == kMaxPoints) points_.erase(points_.begin());
    points_.push_back({position, now});
}

}  // namespace eng
