#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace eng {

// Where the Audio module's plays go: the sound device, or the headless record. A play starts a
// new voice and never stops one that is already sounding.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // `clip` is not null; `volume` is in 0..1; `now` is the engine's clock at the call.
    virtual void play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now) = 0;
};

}  // namespace eng
