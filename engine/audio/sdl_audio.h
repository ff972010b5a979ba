#pragma once

#include <cstdint>
#include <string>
#include <thread>

namespace eng {

class Mixer;

// The sound device through SDL's audio API, fed by our own mixer: the device asks for frames on
// SDL's audio thread and gets the game's mix. When no device opens (no sound card, a driver that
// fails), it falls back to SDL's "dummy" driver, which consumes the sound silently, and says so in
// one log line. It never throws. Open one at a time: the fallback swaps SDL's audio driver under
// every device open.
//
// SDL itself, not SDL2_mixer: the game mixes its own sound and needs only the device, and
// SDL2_mixer's decoders (MOD, MIDI, FLAC, MP3, Opus, Vorbis and theirs) would load with every
// launch.
//
// The device opens on a thread of its own: probing for a sound card that is not there takes about
// a tenth of a second, which the first frame does not wait for.
class SdlAudio final {
  public:
    // `mixer` outlives the device.
    explicit SdlAudio(Mixer& mixer);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    // False only when even the dummy driver failed; the mix is then never heard.
    bool isOpen() const;
    // SDL's audio driver in use: "pulseaudio", "alsa", "dummy", ...; empty when not open.
    std::string driver() const;

  private:
    void open();
    // Waits for the opening thread, once.
    void finishOpening() const;
    bool openDevice();
    std::string openedDriver() const;
    bool switchToDummyDriver();

    Mixer& mixer_;
    mutable std::thread opening_;
    bool subsystemHeld_ = false;  // our reference on SDL's audio subsystem
    uint32_t device_ = 0;         // SDL_AudioDeviceID; 0 while none is open
};

}  // namespace eng
