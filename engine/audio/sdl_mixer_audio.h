#pragma once

#include <string>
#include <thread>

namespace eng {

class Mixer;

// The sound device through SDL2_mixer, fed by our own mixer through the mixer's music hook: the
// device asks for frames on its thread and gets the game's mix. When no device opens (no sound
// card, a driver that fails), it falls back to SDL's "dummy" driver, which consumes the sound
// silently, and says so in one log line. It never throws. Open one at a time: SDL2_mixer has one
// output.
//
// The device opens on a thread of its own: probing for a sound card that is not there takes about
// a tenth of a second, which the first frame does not wait for.
class SdlMixerAudio final {
  public:
    // `mixer` outlives the device.
    explicit SdlMixerAudio(Mixer& mixer);
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;
    ~SdlMixerAudio();

    // False only when even the dummy driver failed; the mix is then never heard.
    bool isOpen() const;
    // SDL's audio driver in use: "pulseaudio", "alsa", "dummy", ...; empty when not open.
    std::string driver() const;

  private:
    void open();
    // Waits for the opening thread, once.
    void finishOpening() const;
    bool openMixer();
    std::string openedDriver() const;
    bool switchToDummyDriver();

    Mixer& mixer_;
    mutable std::thread opening_;
    bool subsystemHeld_ = false;  // our reference on SDL's audio subsystem
    bool open_ = false;
};

}  // namespace eng
