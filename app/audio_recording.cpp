/*
 * Writes what the Audio module recorded as a WAV file at the mixer's rate. Without that module a
 * sound is still written, its samples left as constructed; a standard exception becomes a message
 * and false.
 */
#include "app/audio_recording.h"

#include <cstdio>
#include <exception>

#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/core/engine.h"

namespace ruzar {

bool saveAudioRecording(const eng::Engine& engine, const std::string& path) {
    const auto* audio = engine.module<eng::Audio>();
    try {
        eng::WavSound sound;
        sound.rate = eng::Mixer::kRate;
        if (audio) sound.samples = audio->recording();
        eng::writeWav(path, sound);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ruzar: --record-audio %s\n", e.what());
        return false;
    }
}

}  // namespace ruzar
