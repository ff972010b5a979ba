#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace eng {

// Plays one-shot clips through the engine's Audio module. Each play starts a new voice beside
// whatever is sounding, so effects overlap and none is cut. A source that is not live (disabled,
// or on an inactive object) plays nothing; with no Audio module in the engine nothing plays
// either, and one warning says so.
class AudioSource final : public Behaviour<AudioSource> {
  public:
    float volume = 1.0f;  // 0..1, scales every play

    // `pitch` is the playback speed: 2 plays an octave up and twice as fast.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f,
                     float pitch = 1.0f);

    void fields(FieldVisitor& v) override { v.visit("volume", volume); }
};

}  // namespace eng
