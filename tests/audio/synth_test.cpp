/*
 * Renders short synthesised sounds and measures the finished clips, so pitch, level and timing are
 * judged on the samples themselves. A rendering test sets up a Mix, adds a tone or noise sweep,
 * adds any echo, and then calls toClip with the peak level it wants.
 */
#include <gtest/gtest.h>

#include <vector>

#include "clip_measure.h"
#include "content/sounds/synth.h"

namespace {

using namespace clip_measure;
using ruzar::synth::Mix;
using ruzar::synth::NoiseSweep;
using ruzar::synth::Tone;

constexpr float kBinHz = kRate / kWindow;

// Gives a frame index, rounded down. Stereo samples are interleaved, so there it must be doubled
// before indexing.
size_t frameAt(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

TEST(Synth, NotesNameTheirPitch) {
    EXPECT_FLOAT_EQ(ruzar::synth::noteHz(69), 440.0f);
    EXPECT_NEAR(ruzar::synth::noteHz(60), 261.63f, 0.01f);
    EXPECT_NEAR(ruzar::synth::noteHz(81), 880.0f, 0.01f);
}

TEST(Synth, ToneSoundsAtItsPitchAndGlidesExponentially) {
    struct Case {
        float from, to;  // Hz; to = 0 holds the pitch
        float halfway;   // an exponential glide is at the geometric mean halfway
    };
    // The halfway values are square roots of the products: 400 * 1600 gives 800, where a linear
    // glide would be at 1000.
    const Case cases[] = {{440, 0, 440}, {400, 1600, 800}, {2000, 500, 1000}};
    for (const Case& c : cases) {
        Mix mix(1, 0.6f);
        mix.add(Tone{.length = 0.6f, .frequency = c.from, .glideTo = c.to, .decay = 10});
        const std::vector<float> signal = mono(*mix.toClip("t", 0.3f));
        // Windows of 23 ms: the glide moves a little within one, so allow a few bins.
        EXPECT_NEAR(dominantHz(signal, 0), c.from, 3 * kBinHz) << c.from << "->" << c.to;
        // Starting half a window early centres the measurement on 0.3 s, the middle of the 0.6 s
        // tone.
        EXPECT_NEAR(dominantHz(signal, frameAt(0.3f) - kWindow / 2), c.halfway, 3 * kBinHz)
            << c.from << "->" << c.to;
    }
}

TEST(Synth, ClipPeaksAtTheAskedLevelAndAToneIsSilentAfterItsLength) {
    Mix mix(2, 0.5f);
    mix.add(Tone{.length = 0.2f, .frequency = 300, .gain = 5, .detuneCents = 10, .pan = 0.5f});
    const auto clip = mix.toClip("t", 0.25f);
    EXPECT_EQ(clip->channels(), 2);
    // The tone's gain of 5 must not show: toClip scales to the asked peak, within one 16-bit step.
    EXPECT_NEAR(peak(*clip), 0.25f, 1.0f / 32768);
    const std::vector<float> signal = mono(*clip);
    const std::vector<float> after(signal.begin() + frameAt(0.2f), signal.end());
    EXPECT_EQ(rms(after), 0.0f);
}

TEST(Synth, EchoRepeatsLaterQuieterAndFromTheOtherSide) {
    Mix mix(2, 0.5f);
    mix.add(Tone{.length = 0.03f, .frequency = 1000, .decay = 10, .pan = -1});
    mix.echo(0.1f, 0.5f, 2);
    const auto clip = mix.toClip("t", 0.3f);
    auto level = [&](int channel, float at) {
        std::vector<float> window;
        for (size_t f = frameAt(at); f < frameAt(at + 0.03f); ++f)
            window.push_back(clip->samples()[2 * f + channel] / 32768.0f);
        return rms(window);
    };
    // The tone lasts 0.03 s, so it is over before the first echo at 0.1 s. With a factor of 0.5,
    // the echoes are half as loud on the right at 0.1 s and a quarter as loud on the left at 0.2
    // s.
    const float dry = level(0, 0);
    EXPECT_LT(level(1, 0), dry * 0.01f);  // panned fully left
    EXPECT_NEAR(level(1, 0.1f), dry * 0.5f, dry * 0.05f);
    EXPECT_LT(level(0, 0.1f), dry * 0.01f);
    EXPECT_NEAR(level(0, 0.2f), dry * 0.25f, dry * 0.05f);
}

TEST(Synth, NoiseSweepRisesInPitch) {
    Mix mix(1, 0.6f);
    mix.add(NoiseSweep{.length = 0.6f, .fromHz = 300, .toHz = 4000, .peakAt = 0.5f});
    const std::vector<float> signal = mono(*mix.toClip("w", 0.3f));
    const std::vector<float> early(signal.begin() + frameAt(0.1f), signal.begin() + frameAt(0.2f));
    const std::vector<float> late(signal.begin() + frameAt(0.4f), signal.begin() + frameAt(0.5f));
    EXPECT_GT(spectralCentroid(late), 2 * spectralCentroid(early));
}

}  // namespace
