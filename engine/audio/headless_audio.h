#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace eng {

// The audio backend of headless runs and tests: plays nothing and records every play in order.
class HeadlessAudio final : public AudioBackend {
  public:
    struct Play {
        std::string clip;  // the clip's name
        long frame;        // Time::frameCount at the call
        double time;       // Time::time at the call
        float duration;    // the clip's length in seconds
        float volume;
    };

    void play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now) override;

    const std::vector<Play>& plays() const { return plays_; }
    // The plays a listener would hear at `time`: each runs its whole length, overlapping the
    // others, as voices on the device do.
    std::vector<Play> soundingAt(double time) const;
    void clear() { plays_.clear(); }

  private:
    std::vector<Play> plays_;
};

}  // namespace eng
