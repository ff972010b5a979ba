/*
 * Turns a component's request into a play on the engine's Audio module, scaled by the source's own
 * volume and stamped with the engine's clock.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale,
                              float pitch) {
    if (!isLive()) return;
    Engine& engine = scene().engine();
    Audio* audio = engine.module<Audio>();
    if (!audio) {
        // Static, so sources share one warning per run.
        static bool warned = false;
        if (!warned) log::warn("audio: no Audio module in the engine; sources play nothing");
        warned = true;
        return;
    }
    audio->play(clip, volume * volumeScale, engine.time(), pitch);
}

}  // namespace eng
