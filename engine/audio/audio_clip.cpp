/*
 * Builds clips whose channel and frame counts are settled at construction, while the samples are
 * either stored then or made by a synthesiser on the first read. Input that breaks the contract is
 * reported through misuse() and becomes silence or a trimmed or padded buffer, so a reader finds
 * frames() times channels() samples either way.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/misuse.h"

namespace eng {

namespace {

bool channelsAllowed(int channels) {
    return channels == 1 || channels == 2;
}

// A clip that breaks its contract plays as silence of the length it can vouch for, and says why.
int checkedChannels(const std::string& name, int channels) {
    if (channelsAllowed(channels)) return channels;
    misuse("AudioClip", "clip \"" + name + "\" has " + std::to_string(channels) +
                            " channels (1 or 2 allowed); it is silent");
    return 1;
}

std::vector<int16_t> wholeFrames(const std::string& name, int channels,
                                 std::vector<int16_t> samples) {
    if (!channelsAllowed(channels)) return {};
    if (samples.size() % channels != 0) {
        misuse("AudioClip", "the samples of clip \"" + name +
                                "\" do not fill whole frames; the last part frame is dropped");
        samples.resize(samples.size() - samples.size() % channels);
    }
    return samples;
}

}  // namespace

// Members are initialised in the order they are declared, so frames_ reads the size before
// samples_ moves the vector away. Seven stereo samples give 3 frames here, and wholeFrames() cuts
// the vector to 6 to match.
AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : Asset(std::move(name)),
      channels_(checkedChannels(this->name(), channels)),
      frames_(channelsAllowed(channels) ? samples.size() / channels : 0),
      samples_(wholeFrames(this->name(), channels, std::move(samples))) {}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Synthesiser synthesise)
    : Asset(std::move(name)),
      channels_(checkedChannels(this->name(), channels)),
      frames_(channelsAllowed(channels) ? frames : 0),
      samples_([this, synthesise = std::move(synthesise)] {
          // This runs on the first read, through the captured `this`. With 0 frames, as for a
          // refused channel count, the synthesiser is not called.
          std::vector<int16_t> samples = frames_ == 0 ? std::vector<int16_t>{} : synthesise();
          const size_t promised = frames_ * channels_;
          if (samples.size() != promised) {
              misuse("AudioClip", "clip \"" + this->name() + "\" was synthesised with " +
                                      std::to_string(samples.size()) + " samples, not " +
                                      std::to_string(promised) +
                                      "; it is cut or padded with silence");
              samples.resize(promised);
          }
          return samples;
      }) {}

std::vector<int16_t> AudioClip::toPcm(std::span<const float> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        if (std::isnan(s)) return int16_t{0};  // silence, not a full-scale spike
        // Scaling by 32767 keeps both ends in 16 bits: 1 becomes 32767, -1 becomes -32767, and 0.5
        // rounds to 16384.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int channels,
                                                std::span<const float> samples) {
    return std::make_shared<AudioClip>(std::move(name), channels, toPcm(samples));
}

}  // namespace eng
