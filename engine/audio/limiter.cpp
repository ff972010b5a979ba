#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // NaN or infinity from a broken stream reads as silence, never as a spike.
        float& left = stereo[i];
        float& right = stereo[i + 1];
        if (!std::isfinite(left)) left = 0;
        if (!std::isfinite(right)) right = 0;
        gain_ += (1.0f - gain_) * release_;
        const float loudest = std::max(std::abs(left), std::abs(right));
        if (loudest * gain_ > kCeiling) gain_ = kCeiling / loudest;
        left *= gain_;
        right *= gain_;
    }
}

}  // namespace eng
