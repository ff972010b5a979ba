#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/module.h"

namespace eng {

class HeadlessAudio;

// Which backend the Audio module plays on, chosen once at start-up.
enum class AudioOutput {
    Device,    // SDL2_mixer; silent on SDL's dummy driver when there is no sound device
    Headless,  // plays nothing, records every play (HeadlessAudio)
};

// The engine's audio: audio sources find it through their scene's engine (module<Audio>()) and
// play their one-shots through it. Plays overlap; nothing stops a sound once started. Everything
// runs on the engine's thread (SDL's device callback is SDL's own business).
class Audio final : public Module {
  public:
    explicit Audio(AudioOutput output);
    ~Audio() override;

    // Starts `clip` at `volume` (clamped to 0..1) at `now` on the engine's clock. A null clip
    // plays nothing.
    void play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now);

    AudioBackend& backend() { return *backend_; }
    // The record of plays when the output is Headless; null on a device.
    HeadlessAudio* recorder() const { return recorder_; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    HeadlessAudio* recorder_ = nullptr;
};

}  // namespace eng
