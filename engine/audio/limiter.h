#pragma once

#include <span>

namespace eng {

// Keeps a stereo mix under its ceiling: a sample pair louder than the ceiling lowers the gain at
// once to just reach it, and the gain then recovers smoothly, so loud moments get quieter
// instead of clipping. Both sides share the gain, so the stereo picture stays.
class Limiter {
  public:
    static constexpr float kCeiling = 0.89f;  // about -1 dB of full scale
    static constexpr float kReleaseSeconds = 0.25f;

    explicit Limiter(int sampleRate);

    // In place, interleaved left, right.
    void process(std::span<float> stereo);
    float gain() const { return gain_; }

  private:
    float release_;  // share of the way back to unity per frame
    float gain_ = 1;
};

}  // namespace eng
