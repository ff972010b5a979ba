#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music.h"
#include "engine/core/module.h"
#include "engine/core/time.h"

namespace eng {

class SdlAudio;

// Where the Audio module's sound goes, chosen once at start-up.
enum class AudioOutput {
    Device,  // our mixer on SDL's audio device; silent on SDL's dummy driver without a sound device
    Headless,   // nothing is mixed or synthesised; every play is recorded (HeadlessAudio)
    Recording,  // our mixer rendered in step with the engine's clock into recording(), and the
                // plays recorded as headless
};

// The engine's audio: audio sources find it through their scene's engine (module<Audio>()) and
// play their one-shots through it; the game also holds loops and chooses the music. Plays
// overlap; nothing stops a one-shot once started. Everything runs on the engine's thread (the
// device's callback reads the mixer on SDL's).
class Audio final : public Module {
  public:
    using LoopId = Mixer::LoopId;

    explicit Audio(AudioOutput output);
    ~Audio() override;

    // Starts `clip` at `volume` (clamped to 0..1) and `pitch` (playback speed) at `now` on the
    // engine's clock. A null clip plays nothing.
    void play(const std::shared_ptr<AudioClip>& clip, float volume, const Time& now,
              float pitch = 1);
    // A clip held until stopped, its loudness and pitch changed as it plays; 0 for a null clip.
    LoopId startLoop(const std::shared_ptr<AudioClip>& clip, float volume, float pitch);
    void setLoop(LoopId loop, float volume, float pitch);
    void stopLoop(LoopId loop);
    // Crossfades to `music` (null: silence); the music already playing goes on undisturbed.
    void playMusic(const std::shared_ptr<const Music>& music, float fadeSeconds);

    // The player's two switches: the music, and every other sound.
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    bool musicOn() const { return musicOn_; }
    bool soundOn() const { return soundOn_; }

    // The record of plays in headless runs and recordings; null on a device.
    HeadlessAudio* recorder() const { return recorder_.get(); }
    // The mixer of a device or a recording; null headless.
    Mixer* mixer() const { return mixer_.get(); }
    SdlAudio* device() const { return device_.get(); }
    // A recording's mix so far, interleaved stereo at the clip rate.
    const std::vector<int16_t>& recording() const { return recording_; }

    // A recording mixes the frame's time.
    void render(Engine& engine) override;

  private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudio> device_;
    std::unique_ptr<HeadlessAudio> recorder_;
    bool recordingMix_ = false;
    std::vector<int16_t> recording_;
    double owedFrames_ = 0;  // frames of the clock not yet mixed into the recording
    LoopId headlessLoops_ = 0;
    bool musicOn_ = true, soundOn_ = true;
};

}  // namespace eng
