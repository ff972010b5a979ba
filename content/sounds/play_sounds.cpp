/*
 * Defines nine short sounds as synthesis recipes, one function for each, and gathers them into a
 * single shared set. Eight recipes fill a mix with gliding tones and sweeps of filtered noise,
 * while the engine hum computes its samples directly because it has to loop. Calling a recipe only
 * sets up its clip; the lambda inside does the synthesis later. These lambdas capture nothing, so
 * they stay valid after the function returns and do not depend on the order in which clips are
 * played.
 */
#include "content/sounds/play_sounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/sounds/synth.h"

namespace ruzar {

namespace {

using synth::Mix;
using synth::NoiseSweep;
using synth::synthesisedClip;
using synth::Tone;

// Handed to synthesisedClip as the whole clip's peak, while a layer's gain sets its balance
// against the other layers of the same mix.
constexpr float kPeak = 0.24f;
// Half of kPeak, about 6 dB lower, for the suction and the knock.
constexpr float kSoftPeak = 0.12f;  // sounds that come many at a time

// Two layers start together: a tone falling from 520 to 330 Hz gives the body, and 0.03 s of noise
// gives the contact. The 2.4 partial is not a whole multiple of the base, which keeps the tap from
// sounding like a played note.
std::shared_ptr<eng::AudioClip> tap() {
    return synthesisedClip("ac_tap", 1, 0.09f, kPeak, [](Mix& mix) {
        mix.add(Tone{.length = 0.08f,
                     .frequency = 520,
                     .glideTo = 330,
                     .attack = 0.001f,
                     .decay = 0.02f,
                     .partials = {{1, 1}, {2.4f, 0.3f}}});
        mix.add(NoiseSweep{.length = 0.03f,
                           .fromHz = 3000,
                           .toHz = 1500,
                           .resonance = 2,
                           .peakAt = 0.1f,
                           .gain = 0.5f,
                           .seed = 7});
    });
}

// Noise alone, with no tone, so overlapping copies never form a chord. The sweep falls from 1800
// to 500 Hz, the opposite direction to the fling.
std::shared_ptr<eng::AudioClip> suck() {
    return synthesisedClip("ac_suck", 1, 0.2f, kSoftPeak, [](Mix& mix) {
        mix.add(NoiseSweep{.length = 0.2f,
                           .fromHz = 1800,
                           .toHz = 500,
                           .resonance = 3,
                           .peakAt = 0.35f,
                           .seed = 11});
    });
}

std::shared_ptr<eng::AudioClip> plop() {
    return synthesisedClip("ac_plop", 1, 0.14f, kPeak, [](Mix& mix) {
        // A drop into water: a quick upward glide under a fast fall.
        mix.add(Tone{.length = 0.13f,
                     .frequency = 380,
                     .glideTo = 820,
                     .attack = 0.002f,
                     .decay = 0.045f,
                     .partials = {{1, 1}, {2, 0.15f}}});
    });
}

// The partials lie at 900, 2070 and 3690 Hz, not in whole ratios, so the ear hears a struck object
// and not a pitch. The length is over four times the decay, which leaves room for the sound to die
// away.
std::shared_ptr<eng::AudioClip> knock() {
    return synthesisedClip("ac_knock", 1, 0.07f, kSoftPeak, [](Mix& mix) {
        // Hollow plastic: a few inharmonic partials that die almost at once.
        mix.add(Tone{.length = 0.065f,
                     .frequency = 900,
                     .attack = 0.0008f,
                     .decay = 0.014f,
                     .partials = {{1, 1}, {2.3f, 0.5f}, {4.1f, 0.25f}}});
    });
}

std::shared_ptr<eng::AudioClip> swallow() {
    return synthesisedClip("ac_swallow", 1, 0.36f, kPeak, [](Mix& mix) {
        mix.add(Tone{.length = 0.34f,
                     .frequency = 240,
                     .glideTo = 85,
                     .attack = 0.01f,
                     .decay = 0.12f,
                     .partials = {{1, 1}, {2, 0.4f}, {3, 0.15f}}});
        // A quieter second fall that begins while the main one is still sounding. It ends at 0.12
        // + 0.1 = 0.22 s, well inside the 0.36 s clip; a later start or a longer tone needs the
        // clip length checked too.
        mix.add(Tone{.start = 0.12f,
                     .length = 0.1f,
                     .frequency = 500,
                     .glideTo = 300,
                     .attack = 0.004f,
                     .decay = 0.03f,
                     .gain = 0.4f});
    });
}

std::shared_ptr<eng::AudioClip> scrape() {
    return synthesisedClip("ac_scrape", 2, 0.32f, kPeak, [](Mix& mix) {
        mix.add(NoiseSweep{.length = 0.32f,
                           .fromHz = 3200,
                           .toHz = 1800,
                           .resonance = 6,
                           .peakAt = 0.2f,
                           .seed = 23});
        // A lower, broader band under the bright one. It has its own seed so that the two layers
        // do not run on the same noise.
        mix.add(NoiseSweep{.length = 0.3f,
                           .fromHz = 900,
                           .toHz = 700,
                           .resonance = 2,
                           .peakAt = 0.3f,
                           .gain = 0.6f,
                           .seed = 29});
    });
}

// Takes its own peak of 0.3, above kPeak, so it stands out from the other sounds here. The noise
// lasts the full 0.9 s, while the low tone stops at 0.6 s and leaves a tail of noise only.
std::shared_ptr<eng::AudioClip> blast() {
    return synthesisedClip("ac_blast", 2, 0.9f, 0.3f, [](Mix& mix) {
        mix.add(NoiseSweep{.length = 0.9f,
                           .fromHz = 1400,
                           .toHz = 90,
                           .resonance = 1.2f,
                           .peakAt = 0.03f,
                           .seed = 31});
        mix.add(Tone{.length = 0.6f,
                     .frequency = 110,
                     .glideTo = 38,
                     .attack = 0.002f,
                     .decay = 0.18f,
                     .gain = 0.9f,
                     .partials = {{1, 1}, {2, 0.3f}}});
    });
}

std::shared_ptr<eng::AudioClip> fling() {
    return synthesisedClip("ac_fling", 2, 0.34f, kPeak, [](Mix& mix) {
        mix.add(NoiseSweep{.length = 0.34f,
                           .fromHz = 500,
                           .toHz = 2600,
                           .resonance = 3,
                           .peakAt = 0.45f,
                           .seed = 41});
    });
}

// A low, slightly rough engine: whole cycles of its harmonics and of its throb fit the loop, so
// it repeats without a seam; the game plays it faster as the machine speeds up.
std::shared_ptr<eng::AudioClip> hum() {
    // These are constexpr so that the lambda below can read them without a capture. Changing the
    // length or either frequency must keep frequency times seconds whole: 56 * 0.5 = 28, but 55 *
    // 0.5 = 27.5 would end half a cycle off and click at each repeat.
    constexpr float kSeconds = 0.5f;
    constexpr float kBaseHz = 56;   // 28 cycles in the loop
    constexpr float kThrobHz = 12;  // 6 throbs in the loop
    constexpr auto kFrames = static_cast<size_t>(kSeconds * eng::AudioClip::kSampleRate);
    return std::make_shared<eng::AudioClip>("ac_hum", 1, kFrames, [] {
        // Pairs of frequency ratio and amplitude. Whole ratios keep each partial seamless: the
        // sixth makes 6 * 28 = 168 cycles in the loop.
        const float partials[][2] = {{1, 1}, {2, 0.6f}, {3, 0.35f}, {4, 0.2f}, {6, 0.08f}};
        std::vector<float> samples(kFrames);
        const float twoPi = 2 * std::numbers::pi_v<float>;
        for (size_t i = 0; i < kFrames; ++i) {
            const float t = static_cast<float>(i) / eng::AudioClip::kSampleRate;
            float v = 0;
            for (const auto& p : partials) v += p[1] * std::sin(twoPi * kBaseHz * p[0] * t);
            // Swings the loudness between 0.6 and 1.0 and never above it, so the throb cannot
            // raise the peak.
            const float throb = 0.8f + 0.2f * std::sin(twoPi * kThrobHz * t);
            // The amplitudes add up to 2.23, so no sample can exceed 0.09 * 2.23, about 0.2. A new
            // or louder partial raises that bound, and 0.09 must then come down to keep the level.
            samples[i] = 0.09f * throb * v;
        }
        return eng::AudioClip::toPcm(samples);
    });
}

}  // namespace

// The set is built once, on the first call, and later calls return the same clips. The
// initialisers must follow the order of the fields in PlaySounds.
const PlaySounds& playSounds() {
    static const PlaySounds sounds{
        .ac_tap = tap(),
        .ac_suck = suck(),
        .ac_plop = plop(),
        .ac_knock = knock(),
        .ac_swallow = swallow(),
        .ac_scrape = scrape(),
        .ac_blast = blast(),
        .ac_fling = fling(),
        .ac_hum = hum(),
    };
    return sounds;
}

}  // namespace ruzar
