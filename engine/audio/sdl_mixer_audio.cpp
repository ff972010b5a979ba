#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44100 Hz
constexpr int kChannelStep = 16;
}  // namespace

// Started once every member is made: the thread writes them.
SdlMixerAudio::SdlMixerAudio() {
#ifdef __EMSCRIPTEN__
    open();  // a browser page has no threads, and opens its audio without waiting for a device
#else
    opening_ = std::thread([this] {
        open();
        // SDL keeps per-thread data (its error text) that only its own threads hand back.
        SDL_TLSCleanup();
    });
#endif
}

void SdlMixerAudio::finishOpening() const {
    if (opening_.joinable()) opening_.join();
}

bool SdlMixerAudio::isOpen() const {
    finishOpening();
    return open_;
}

// SDL keeps its error text per thread: the reasons are read on the thread that failed.
void SdlMixerAudio::open() {
    subsystemHeld_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemHeld_ && openMixer()) {
        log::info("audio: " + openedDriver() + " driver, " + std::to_string(channels_) +
                  " channels");
        return;
    }
    const std::string reason = SDL_GetError();
    if (switchToDummyDriver() && openMixer()) {
        log::warn("audio: no sound device (" + reason +
                  "); continuing silently on SDL's dummy driver");
        return;
    }
    log::error("audio: no sound device (" + reason + ") and SDL's dummy driver failed (" +
               SDL_GetError() + "); sound is off");
}

SdlMixerAudio::~SdlMixerAudio() {
    finishOpening();
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, converted] : converted_) Mix_FreeChunk(converted.chunk);
        Mix_CloseAudio();
    }
    if (subsystemHeld_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::openMixer() {
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0)
        return false;
    open_ = true;
    channels_ = Mix_AllocateChannels(kInitialChannels);
    return true;
}

bool SdlMixerAudio::switchToDummyDriver() {
    if (subsystemHeld_) {
        // The subsystem is up on a driver that cannot open a device: swap the driver under it.
        SDL_AudioQuit();
        return SDL_AudioInit("dummy") == 0;
    }
    // The subsystem did not come up (a driver named in SDL_AUDIODRIVER that is missing, say):
    // bring it up on the dummy driver, overriding the environment for this one call.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    subsystemHeld_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return subsystemHeld_;
}

std::string SdlMixerAudio::driver() const {
    finishOpening();
    return openedDriver();
}

std::string SdlMixerAudio::openedDriver() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

int SdlMixerAudio::channelCount() const {
    finishOpening();
    return channels_;
}

int SdlMixerAudio::voicesPlaying() const {
    finishOpening();
    return open_ ? Mix_Playing(-1) : 0;
}

void SdlMixerAudio::play(const std::shared_ptr<AudioClip>& clip, float volume, const Time&) {
    finishOpening();
    if (!open_ || clip->frames() == 0) return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    const int channel = freeChannel();
    // The volume is set before the voice starts, so no part of it plays at a stale level.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        warnOnce("audio: cannot play \"" + clip->name() + "\": " + Mix_GetError());
}

Mix_Chunk* SdlMixerAudio::chunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto found = converted_.find(clip); found != converted_.end()) return found->second.chunk;
    forgetDeadClips();

    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                          AudioClip::kSampleRate, format, static_cast<Uint8>(channels), rate) < 0) {
        warnOnce("audio: cannot convert \"" + clip->name() + "\": " + SDL_GetError());
        return nullptr;
    }
    const size_t bytes = clip->samples().size() * sizeof(int16_t);
    Converted converted;
    converted.pcm.resize(bytes * std::max(cvt.len_mult, 1));
    std::memcpy(converted.pcm.data(), clip->samples().data(), bytes);
    size_t convertedBytes = bytes;
    if (cvt.needed) {
        cvt.buf = converted.pcm.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) < 0) {
            warnOnce("audio: cannot convert \"" + clip->name() + "\": " + SDL_GetError());
            return nullptr;
        }
        convertedBytes = static_cast<size_t>(cvt.len_cvt);
    }
    converted.pcm.resize(convertedBytes);
    converted.chunk =
        Mix_QuickLoad_RAW(converted.pcm.data(), static_cast<Uint32>(converted.pcm.size()));
    if (!converted.chunk) {
        warnOnce("audio: cannot load \"" + clip->name() + "\": " + Mix_GetError());
        return nullptr;
    }
    return converted_.emplace(clip, std::move(converted)).first->second.chunk;
}

void SdlMixerAudio::forgetDeadClips() {
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->first.expired() && !isSounding(it->second.chunk)) {
            Mix_FreeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlMixerAudio::isSounding(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < channels_; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

int SdlMixerAudio::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && channels_ < kMaxChannels) {
        channel = channels_;
        channels_ = Mix_AllocateChannels(std::min(channels_ + kChannelStep, kMaxChannels));
    }
    // Only with every voice of the budget busy does the oldest make room.
    return channel >= 0 ? channel : Mix_GroupOldest(-1);
}

void SdlMixerAudio::warnOnce(const std::string& message) {
    if (warned_) return;
    warned_ = true;
    log::warn(message);
}

}  // namespace eng
