/*
 * Logs plays by value, so later queries do not need the clip.
 */
#include "engine/audio/headless_audio.h"

namespace eng {

void HeadlessAudio::play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now) {
    plays_.push_back({clip->name(), now.frameCount, now.time, clip->duration(), volume});
}

std::vector<HeadlessAudio::Play> HeadlessAudio::soundingAt(double time) const {
    std::vector<Play> sounding;
    // Half-open interval: a 2 s clip played at 1 counts at 1 but not at 3.
    for (const Play& p : plays_)
        if (p.time <= time && time < p.time + p.duration) sounding.push_back(p);
    return sounding;
}

}  // namespace eng
