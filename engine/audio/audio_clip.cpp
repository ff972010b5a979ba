#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

namespace {

void checkChannels(const AudioClip& clip, int channels) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("audio clip \"" + clip.name() + "\": " +
                                    std::to_string(channels) + " channels (1 or 2 allowed)");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : Asset(std::move(name)),
      channels_(channels),
      frames_(channels == 1 || channels == 2 ? samples.size() / channels : 0),
      samples_(std::move(samples)) {
    checkChannels(*this, channels);
    if (samples_.get().size() % channels_ != 0)
        throw std::invalid_argument("audio clip \"" + this->name() +
                                    "\": samples do not fill whole frames");
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Synthesiser synthesise)
    : Asset(std::move(name)),
      channels_(channels),
      frames_(frames),
      samples_([this, synthesise = std::move(synthesise)] {
          std::vector<int16_t> samples = synthesise();
          if (samples.size() != frames_ * channels_)
              throw std::logic_error("audio clip \"" + this->name() + "\": synthesised " +
                                     std::to_string(samples.size()) + " samples, not " +
                                     std::to_string(frames_ * channels_));
          return samples;
      }) {
    checkChannels(*this, channels);
}

std::vector<int16_t> AudioClip::toPcm(std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        if (std::isnan(s)) return int16_t{0};  // silence, not a full-scale spike
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int channels,
                                                std::span<const float> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, toPcm(samples));
}

}  // namespace eng
