#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace eng {

// The sound device through SDL2_mixer. Each play takes a free mixer channel, so effects overlap;
// a clip is converted to the device's format on its first play and kept while the clip lives.
// When no device opens (no sound card, a driver that fails), it falls back to SDL's "dummy"
// driver, which consumes the sound silently, and says so in one log line. It never throws.
// Open one at a time: SDL2_mixer has one output.
//
// The device opens on a thread of its own: probing for a sound card that is not there takes about
// a tenth of a second, which the first frame does not wait for. The first call that needs the
// device (a play, a question) waits for the opening to finish, so no sound is lost.
class SdlMixerAudio final : public AudioBackend {
  public:
    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 64;

    SdlMixerAudio();
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;
    ~SdlMixerAudio() override;

    void play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now) override;

    // False only when even the dummy driver failed; plays are then dropped.
    bool isOpen() const;
    // SDL's audio driver in use: "pulseaudio", "alsa", "dummy", ...; empty when not open.
    std::string driver() const;
    int channelCount() const;
    // Mixer channels sounding now.
    int voicesPlaying() const;

  private:
    struct Converted {
        std::vector<uint8_t> pcm;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };

    void open();
    // Waits for the opening thread, once.
    void finishOpening() const;
    bool openMixer();
    std::string openedDriver() const;
    bool switchToDummyDriver();
    Mix_Chunk* chunkFor(const std::shared_ptr<AudioClip>& clip);
    void forgetDeadClips();
    bool isSounding(const Mix_Chunk* chunk) const;
    int freeChannel();
    void warnOnce(const std::string& message);

    mutable std::thread opening_;
    bool subsystemHeld_ = false;  // our reference on SDL's audio subsystem
    bool open_ = false;
    int channels_ = 0;
    bool warned_ = false;
    // Keyed by the clip's control block, which our weak pointer keeps from being reused.
    std::map<std::weak_ptr<const AudioClip>, Converted, std::owner_less<>> converted_;
};

}  // namespace eng
