/*
 * Logs plays with their clock time, then scans that log to tell which overlap a given moment.
 */
#include "engine/audio/headless_audio.h"

namespace eng {

void HeadlessAudio::play(const AudioClip& clip, float volume, float pitch, const Time& now) {
    plays_.push_back({clip.name(), now.frameCount, now.time, clip.duration(), volume, pitch});
}

// A 2 s clip at pitch 2 started at 5 s counts from 5 up to, but not including, 6.
std::vector<HeadlessAudio::Play> HeadlessAudio::soundingAt(double time) const {
    std::vector<Play> sounding;
    for (const Play& p : plays_)
        if (p.time <= time && time < p.time + p.duration / p.pitch) sounding.push_back(p);
    return sounding;
}

}  // namespace eng
