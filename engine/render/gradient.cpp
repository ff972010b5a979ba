/*
 * Keeps colour and alpha keys as two separate sorted lists and samples each with the same
 * template, so their key times need not match. Sorting happens when keys are set, which lets
 * evaluation use a binary search.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace eng {

namespace {

// The keys' value at `time`: linear between neighbours, flat beyond the ends; keys sorted.
template <class Key, class Value, class Get>
Value sample(const std::vector<Key>& keys, float time, Value none, Get get) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The two checks above leave a key on both sides of `time`, so stepping back one is valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // Between keys at 0.2 and 0.6, a time of 0.3 gives 0.25.
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

}  // namespace

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, because keys sharing a time make a hard step whose direction is their given order.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

Color Gradient::evaluate(float time) const {
    const Vec3 rgb = sample(colorKeys_, time, Vec3(1, 1, 1), [](const GradientColorKey& k) {
        return Vec3(k.color.r, k.color.g, k.color.b);
    });
    const float alpha =
        sample(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace eng
