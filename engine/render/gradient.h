#pragma once

#include <vector>

#include "engine/core/color.h"

namespace eng {

struct GradientColorKey {
    Color color;  // alpha ignored: alpha comes from the alpha keys
    float time;   // 0..1
};

struct GradientAlphaKey {
    float alpha;
    float time;  // 0..1
};

// A colour ramp over 0..1: colour keys and alpha keys, each blended linearly between its
// neighbours and held flat before the first key and after the last. Without keys it is opaque
// white.
class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        setKeys(std::move(colorKeys), std::move(alphaKeys));
    }

    // Keys may come in any order; they are kept sorted by time.
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace eng
