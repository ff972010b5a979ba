#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ruzar::synth {

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz, 60 = middle C).
float noteHz(int midiNote);

// One partial of a tone: its frequency as a multiple of the fundamental, and its amplitude.
struct Partial {
    float ratio;
    float amplitude;
};

// A soft pluck's partials: the harmonics falling away quickly.
inline const std::vector<Partial> kPluckPartials{{1, 1}, {2, 0.45f}, {3, 0.2f}, {4, 0.08f}};

// A note built from partials under a smooth attack and an exponential fall; higher partials fall
// faster, as in plucked strings and bells, so tails turn mellow.
struct Tone {
    float start = 0;        // seconds into the clip
    float length = 0.3f;    // seconds until the tone is silent (it fades to zero at the end)
    float frequency = 440;  // Hz at the start
    float glideTo = 0;      // Hz reached at the end, gliding exponentially; 0 holds the pitch
    float attack = 0.004f;  // seconds of the rise
    float decay = 0.15f;    // time constant of the fall after the attack, seconds
    float gain = 1;
    std::vector<Partial> partials{{1, 1}};
    float detuneCents = 0;  // adds a second voice this much sharper; the two spread apart
    float pan = 0;          // -1 left .. 1 right (stereo mixes only)
};

// White noise through a resonant band-pass whose centre glides from `fromHz` to `toHz`: a
// whoosh. It swells until `peakAt` (a fraction of the length) and fades out by the end.
struct NoiseSweep {
    float start = 0;
    float length = 0.5f;
    float fromHz = 300;
    float toHz = 3000;
    float resonance = 4;  // higher: a narrower, more whistling band
    float peakAt = 0.6f;
    float gain = 1;
    uint64_t seed = 1;  // the same seed gives the same noise
};

// A working buffer of float samples at the clip rate that tones and sweeps add into.
class Mix {
  public:
    Mix(int channels, float seconds);

    void add(const Tone& tone);
    void add(const NoiseSweep& sweep);
    // Repeats of everything added so far, each `delay` later and `feedback` times quieter; in
    // stereo the repeats alternate sides.
    void echo(float delay, float feedback, int repeats);

    // The mix scaled so its loudest sample is `peak` of full scale, with a short fade at the
    // very end so a cut-off echo cannot click.
    std::shared_ptr<eng::AudioClip> toClip(std::string name, float peak) const;
    // The same as 16-bit PCM, frames interleaved.
    std::vector<int16_t> toPcm(float peak) const;
    size_t frames() const { return frames_; }

  private:
    void addVoice(const Tone& tone, float frequency, float gain, float pan);

    int channels_;
    size_t frames_;
    std::vector<std::vector<float>> samples_;  // one row per channel
};

// A clip `seconds` long whose samples `compose` adds into a fresh mix on first use (see
// eng::AudioClip), scaled to `peak` as toClip does. The game's sounds are made this way.
std::shared_ptr<eng::AudioClip> synthesisedClip(std::string name, int channels, float seconds,
                                                float peak, std::function<void(Mix&)> compose);

}  // namespace ruzar::synth
