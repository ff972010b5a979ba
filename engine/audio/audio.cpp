/*
 * Routes sound requests to a recorder, a mixer or both, as the output chosen at construction
 * decides; that choice is not changed afterwards, so the null checks in each method are the whole
 * dispatch. One-shots reach both, loops only the mixer, and music reaches the recorder by name
 * alone. In a recording, render() pulls the mix forward by the clock's frame time, where otherwise
 * a device would pull it.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl_audio.h"
#include "engine/core/engine.h"

namespace eng {

Audio::Audio(AudioOutput output) {
    if (output != AudioOutput::Device) recorder_ = std::make_unique<HeadlessAudio>();
    if (output != AudioOutput::Headless) mixer_ = std::make_unique<Mixer>();
    if (output == AudioOutput::Device) device_ = std::make_unique<SdlAudio>(*mixer_);
    recordingMix_ = output == AudioOutput::Recording;
}

// The device goes first: its callback reads the mixer.
Audio::~Audio() {
    device_.reset();
}

void Audio::play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now,
                 float pitch) {
    if (!clip) return;
    const float level = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (recorder_) recorder_->play(*clip, level, pitch, now);
    if (mixer_) mixer_->play(clip, level, pitch);
}

Audio::LoopId Audio::startLoop(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    if (!clip) return 0;
    return mixer_ ? mixer_->startLoop(clip, volume, pitch) : ++headlessLoops_;
}

void Audio::setLoop(LoopId loop, float volume, float pitch) {
    if (mixer_) mixer_->setLoop(loop, volume, pitch);
}

void Audio::stopLoop(LoopId loop) {
    if (mixer_) mixer_->stopLoop(loop);
}

void Audio::playMusic(const std::shared_ptr<const Music>& music, float fadeSeconds) {
    if (recorder_) recorder_->music = music ? music->name() : "";
    if (mixer_) mixer_->playMusic(music, fadeSeconds);
}

void Audio::setMusicOn(bool on) {
    musicOn_ = on;
    if (mixer_) mixer_->setMusicOn(on);
}

void Audio::setSoundOn(bool on) {
    soundOn_ = on;
    if (mixer_) mixer_->setSoundOn(on);
}

void Audio::render(Engine& engine) {
    if (!recordingMix_) return;
    // Only whole frames are mixed and the fraction is carried over, so rounding does not add up to
    // drift: a step of 1/144 s owes 306.25 frames, mixes 306 and keeps 0.25.
    owedFrames_ += static_cast<double>(engine.time().deltaTime) * Mixer::kRate;
    const auto frames = static_cast<size_t>(owedFrames_);
    owedFrames_ -= static_cast<double>(frames);
    const size_t at = recording_.size();
    recording_.resize(at + 2 * frames);
    mixer_->render(std::span(recording_).subspan(at));
}

}  // namespace eng
