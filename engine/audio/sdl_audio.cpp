#include "engine/audio/sdl_audio.h"

#include <SDL.h>

#include <cstdint>
#include <span>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44100 Hz

// SDL's audio thread asks for the whole buffer; the mix writes every sample of it.
void fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        std::span(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2));
}
}  // namespace

// Started once every member is made: the thread writes them.
SdlAudio::SdlAudio(Mixer& mixer) : mixer_(mixer) {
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

void SdlAudio::finishOpening() const {
    if (opening_.joinable()) opening_.join();
}

bool SdlAudio::isOpen() const {
    finishOpening();
    return device_ != 0;
}

// SDL keeps its error text per thread: the reasons are read on the thread that failed.
void SdlAudio::open() {
    subsystemHeld_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemHeld_ && openDevice()) {
        log::info("audio: " + openedDriver() + " driver");
        return;
    }
    const std::string reason = SDL_GetError();
    if (switchToDummyDriver() && openDevice()) {
        log::warn("audio: no sound device (" + reason +
                  "); continuing silently on SDL's dummy driver");
        return;
    }
    log::error("audio: no sound device (" + reason + ") and SDL's dummy driver failed (" +
               SDL_GetError() + "); sound is off");
}

SdlAudio::~SdlAudio() {
    finishOpening();
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    if (subsystemHeld_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice() {
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    want.samples = kChunkFrames;
    want.callback = fill;
    want.userdata = &mixer_;
    // No changes allowed: SDL converts to whatever the device wants, so the mix is always ours.
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlAudio::switchToDummyDriver() {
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

std::string SdlAudio::driver() const {
    finishOpening();
    return openedDriver();
}

std::string SdlAudio::openedDriver() const {
    const char* name = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

}  // namespace eng
