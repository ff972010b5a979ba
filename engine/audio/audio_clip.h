#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/made_on_first_use.h"

namespace eng {

// A sound made by our code: 16-bit PCM at 44100 Hz, mono or stereo (frames interleaved left,
// right). No sound files are loaded. The device backend converts it once, on its first play.
//
// A clip made with a synthesiser knows its length at once but makes its samples the first time
// they are read, normally by the device backend's first play: a run that plays nothing aloud
// (headless, which only records plays) never synthesises it. Content makes its clips this way; a
// window synthesises them ahead on a thread of its own (app/asset_warmup.h).
class AudioClip final : public Asset {
  public:
    static constexpr int kSampleRate = 44100;
    using Synthesiser = std::function<std::vector<int16_t>()>;

    // Channels are 1 or 2 and the samples fill whole frames; a clip that breaks this reports the
    // misuse and is silent (another channel count) or drops its last part frame.
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);
    // `frames` long, synthesised on first use. Another channel count than 1 or 2 is a misuse and
    // a silent clip; a synthesiser that makes another length is reported on the first read and
    // its samples are cut or padded with silence to the promised length.
    AudioClip(std::string name, int channels, size_t frames, Synthesiser synthesise);
    // From samples in -1..1; values beyond full scale are clamped.
    static std::shared_ptr<AudioClip> fromFloat(std::string name, int channels,
                                                std::span<const float> samples);
    // Samples in -1..1 as 16-bit PCM; values beyond full scale are clamped.
    static std::vector<int16_t> toPcm(std::span<const float> samples);

    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_.get(); }
    bool synthesised() const { return samples_.made(); }
    size_t frames() const { return frames_; }
    float duration() const { return static_cast<float>(frames()) / kSampleRate; }

    // Set by content on a result jingle: the music steps back while it sounds.
    bool ducksMusic = false;

  private:
    int channels_;
    size_t frames_;
    MadeOnFirstUse<std::vector<int16_t>> samples_;
};

}  // namespace eng
