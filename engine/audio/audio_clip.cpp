/*
 * Builds 16-bit clips, either from ready samples or from floats that fromFloat quantises before
 * handing them to the same checking constructor.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : Asset(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    // The parameter `name` has already been moved from, so the messages read this->name().
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("audio clip \"" + this->name() + "\": " +
                                    std::to_string(channels_) + " channels (1 or 2 allowed)");
    // The check above keeps this modulo from dividing by zero. Five stereo samples leave 1 and
    // throw; an empty clip passes.
    if (samples_.size() % channels_ != 0)
        throw std::invalid_argument("audio clip \"" + this->name() +
                                    "\": samples do not fill whole frames");
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int channels,
                                                std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        if (std::isnan(s)) return int16_t{0};  // silence, not a full-scale spike
        // Clamping first keeps the product inside int16_t: 1.5 gives 32767, -1 gives -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), channels, std::move(pcm));
}

}  // namespace eng
