#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace eng {

// A sound made by our code: 16-bit PCM at 44100 Hz, mono or stereo (frames interleaved left,
// right). No sound files are loaded. The device backend converts it once, on its first play.
class AudioClip final : public Asset {
  public:
    static constexpr int kSampleRate = 44100;

    // Throws std::invalid_argument unless channels is 1 or 2 and the samples fill whole frames.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);
    // From samples in -1..1; values beyond full scale are clamped.
    static std::shared_ptr<AudioClip> fromFloat(std::string name, int channels,
                                                std::span<const float> samples);

    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / channels_; }
    float duration() const { return static_cast<float>(frames()) / kSampleRate; }

  private:
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace eng
