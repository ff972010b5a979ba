#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/music.h"

namespace eng {

// The game's own mix, in stereo at the clip rate: the music (two streams while one crossfades
// into the next), the one-shot voices, the loops (a sound held while its pitch and loudness
// follow the game), a sound bus and a music bus that can each be switched off, and the limiter
// over the sum. The sound device and the recorder both take their frames from render(), so a
// recording holds exactly what a player hears.
//
// Calls come from the engine's thread; render() may run on the device's. A lock guards the state;
// nothing is synthesised under it but the music's next frames.
class Mixer {
  public:
    static constexpr int kRate = AudioClip::kSampleRate;
    // One-shots beyond this take the place of the voice nearest its end: a burst of hundreds of
    // plays costs no more than this many voices.
    static constexpr int kMaxVoices = 24;
    static constexpr float kDuckedMusic = 0.35f;  // music's share under a result jingle
    static constexpr float kBusFadeSeconds = 0.03f;

    using LoopId = int;  // 0 is no loop

    Mixer();

    // Starts `clip` (not null) at `volume` (0..1) and `pitch` (playback speed, > 0). Reads the
    // clip's samples, so a lazy clip is made here, on the caller's thread.
    void play(std::shared_ptr<const AudioClip> clip, float volume, float pitch);

    LoopId startLoop(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
    // Glides there over a few hundredths of a second, so a change never clicks.
    void setLoop(LoopId loop, float volume, float pitch);
    void stopLoop(LoopId loop);

    // Crossfades from what plays now to `music` over `fadeSeconds`; null fades to silence. The
    // music already playing (or fading in) keeps playing.
    void playMusic(std::shared_ptr<const Music> music, float fadeSeconds);
    const Music* music() const;

    void setMusicOn(bool on);
    void setSoundOn(bool on);

    // The next frames of the mix, interleaved left, right.
    void render(std::span<int16_t> stereo);
    void render(std::span<float> stereo);

    // One-shots and loops sounding now.
    int voices() const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in frames of the clip
        float volume = 0, pitch = 1;
        LoopId loop = 0;
        float targetVolume = 0, targetPitch = 1;
        bool stopping = false;
    };
    struct MusicSlot {
        std::shared_ptr<const Music> music;
        std::unique_ptr<MusicStream> stream;
        float gain = 0;
        float step = 0;  // per frame, up while fading in, down while fading out
    };
    struct Bus {
        float gain = 1, target = 1;
        void toward(float frames);
    };

    void renderBlock(std::span<float> block);
    void addMusic(std::span<float> block);
    void addVoices(std::span<float> block);
    // False once a one-shot has played out or a stopped loop has faded.
    bool addVoice(Voice& voice, std::span<float> block);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<MusicSlot> music_;
    std::vector<float> scratch_;
    std::vector<float> pieceBuffer_;
    Bus soundBus_, musicBus_;
    float duck_ = 1;
    size_t duckFrames_ = 0;  // frames of the jingle still to come
    LoopId nextLoop_ = 1;
    Limiter limiter_{kRate};
};

}  // namespace eng
