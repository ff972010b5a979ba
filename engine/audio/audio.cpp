/*
 * Hands plays to the one backend picked at construction, after dropping null clips and bounding
 * the volume, so backends need not check either.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/headless_audio.h"
#include "engine/audio/sdl_mixer_audio.h"

namespace eng {

Audio::Audio(AudioOutput output) {
    if (output == AudioOutput::Headless) {
        auto headless = std::make_unique<HeadlessAudio>();
        // A non-owning view, taken before the move empties `headless`; backend_ keeps the object
        // alive.
        recorder_ = headless.get();
        backend_ = std::move(headless);
    } else {
        backend_ = std::make_unique<SdlMixerAudio>();
    }
}

Audio::~Audio() = default;

void Audio::play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now) {
    if (!clip) return;
    // std::clamp would return NaN unchanged, as every comparison with it is false.
    const float level = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    backend_->play(clip, level, now);
}

}  // namespace eng
