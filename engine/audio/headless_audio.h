#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace eng {

// The record of what the Audio module was asked to play, kept in headless runs and recordings,
// for tests and the bot to read. It synthesises nothing.
class HeadlessAudio final {
  public:
    struct Play {
        std::string clip;  // the clip's name
        long frame;        // Time::frameCount at the call
        double time;       // Time::time at the call
        float duration;    // the clip's length in seconds
        float volume;
        float pitch = 1;
    };

    void play(const AudioClip& clip, float volume, float pitch, const Time& now);

    const std::vector<Play>& plays() const { return plays_; }
    // The plays a listener would hear at `time`: each runs its whole length, overlapping the
    // others, as voices on the device do.
    std::vector<Play> soundingAt(double time) const;
    void clear() { plays_.clear(); }

    // The music asked for last, by name; empty for none.
    std::string music;

  private:
    std::vector<Play> plays_;
};

}  // namespace eng
