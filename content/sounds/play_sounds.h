#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ruzar {

// The sounds of play around the feedback effects, synthesised on their first play (lazy clips),
// so headless runs never make them. Each peaks low: many sound at once under the music.
struct PlaySounds {
    std::shared_ptr<eng::AudioClip> ac_tap;      // a soft tap: the run starts
    std::shared_ptr<eng::AudioClip> ac_suck;     // a soft suction: a ball enters the pull zone
    std::shared_ptr<eng::AudioClip> ac_plop;     // a round plop: a ball counted in a cup
    std::shared_ptr<eng::AudioClip> ac_knock;    // a hollow knock: balls hitting
    std::shared_ptr<eng::AudioClip> ac_swallow;  // a gulp: a monster or a fish takes a ball
    std::shared_ptr<eng::AudioClip> ac_scrape;   // a scrape: a wall sweeps balls off
    std::shared_ptr<eng::AudioClip> ac_blast;    // a blast: a barrel blows up
    std::shared_ptr<eng::AudioClip> ac_fling;    // a whoosh: the heap is flung into the cup
    std::shared_ptr<eng::AudioClip> ac_hum;      // the machine's engine, a seamless loop

    // Every clip, for making them ahead.
    std::vector<std::shared_ptr<eng::AudioClip>> all() const {
        return {ac_tap,    ac_suck,  ac_plop,  ac_knock, ac_swallow,
                ac_scrape, ac_blast, ac_fling, ac_hum};
    }
};

const PlaySounds& playSounds();

}  // namespace ruzar
