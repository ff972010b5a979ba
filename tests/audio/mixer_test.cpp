/*
 * Drives the mixer without a sound device and reads its output as numbers. Clips and music hold a
 * constant level, so a single output sample shows the gain applied to them. Rendering is what
 * moves time forward: successive render calls on one mixer are consecutive stretches, and some are
 * made only to let a clip or fade run out. The tests cover voices, pitch, limiting, music fades,
 * ducking, the on/off switches and loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/music.h"

namespace {

constexpr size_t kRate = eng::Mixer::kRate;

// A mono clip holding one level throughout: what the mix makes of it is easy to read.
std::shared_ptr<eng::AudioClip> level(float value, size_t frames, const char* name = "level") {
    // The cast truncates, so 0.25 becomes 8191 rather than 8191.75; comparisons with clip levels
    // therefore allow about 1e-3. The value must stay within -1..1 to fit 16 bits.
    return std::make_shared<eng::AudioClip>(
        name, 1, std::vector<int16_t>(frames, static_cast<int16_t>(value * 32767)));
}

// Music that holds one level on both sides, and counts how often it was opened.
struct LevelMusic final : eng::Music {
    float value;
    // Mutable because open() is const yet has to count its calls.
    mutable int opened = 0;
    explicit LevelMusic(float v) : eng::Music("level music"), value(v) {}
    std::unique_ptr<eng::MusicStream> open() const override {
        ++opened;
        struct Stream final : eng::MusicStream {
            float value;
            void render(std::span<float> stereo) override {
                std::fill(stereo.begin(), stereo.end(), value);
            }
        };
        auto stream = std::make_unique<Stream>();
        stream->value = value;
        return stream;
    }
};

// Returns interleaved stereo, two floats per frame, and advances the mixer by that time even when
// the caller drops the result.
std::vector<float> render(eng::Mixer& mixer, double seconds) {
    std::vector<float> out(2 * static_cast<size_t>(seconds * kRate));
    mixer.render(std::span(out));
    return out;
}

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// The left side's level at the end of a stretch.
float last(const std::vector<float>& s) {
    // The final pair is left then right, so the left value is second from the end. Needs at least
    // one rendered frame.
    return s[s.size() - 2];
}

TEST(Mixer, AQuietVoiceIsMixedUnchangedOnBothSidesAndEndsWithItsClip) {
    eng::Mixer mixer;
    mixer.play(level(0.25f, kRate / 10), 0.5f, 1);
    const auto during = render(mixer, 0.05);
    // 0.25 x 0.5 = 0.125 from the very first sample: a one-shot voice starts without a fade-in.
    EXPECT_NEAR(during[0], 0.125f, 1e-3f);
    EXPECT_FLOAT_EQ(during[0], during[1]);
    EXPECT_NEAR(last(during), 0.125f, 1e-3f);
    // 0.05 + 0.06 s passes the clip's 0.1 s, so the voice must be gone.
    render(mixer, 0.06);
    EXPECT_EQ(mixer.voices(), 0);
    EXPECT_EQ(peak(render(mixer, 0.01)), 0.0f);
}

TEST(Mixer, PitchIsPlaybackSpeed) {
    eng::Mixer mixer;
    mixer.play(level(0.2f, kRate / 10), 1, 2);  // a tenth of a second at double speed
    // At double speed the clip lasts 0.05 s; the two renders stop at 0.049 and 0.052 s, just
    // either side of its end.
    render(mixer, 0.049);
    EXPECT_EQ(mixer.voices(), 1);
    render(mixer, 0.003);
    EXPECT_EQ(mixer.voices(), 0);
}

TEST(Mixer, HundredsOfLoudPlaysKeepTheVoiceCapAndNeverPassTheCeiling) {
    eng::Mixer mixer;
    for (int i = 0; i < 300; ++i) mixer.play(level(0.9f, kRate, "loud"), 1, 1);
    // The cap already holds before anything is rendered.
    EXPECT_EQ(mixer.voices(), eng::Mixer::kMaxVoices);
    const auto out = render(mixer, 0.5);
    EXPECT_LE(peak(out), eng::Limiter::kCeiling + 1e-6f);
    EXPECT_GT(peak(out), 0.8f * eng::Limiter::kCeiling);  // limited, not silenced
}

TEST(Mixer, BrokenVolumesAndPitchesNeitherBreakNorSpike) {
    eng::Mixer mixer;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    mixer.play(level(0.5f, kRate), nan, 1);
    mixer.play(level(0.5f, kRate), 1, nan);
    mixer.play(level(0.5f, kRate), inf, -inf);
    const auto out = render(mixer, 0.2);
    // Must precede the peak check: std::max keeps its first argument when compared with NaN, so
    // peak() would pass over a NaN unnoticed.
    for (float s : out) ASSERT_TRUE(std::isfinite(s));
    // Three voices at full volume would sum to 1.5; the bound leaves room for just one.
    EXPECT_LE(peak(out), 0.5f + 1e-3f);
}

TEST(Mixer, MusicCrossfadesAndTheSameMusicPlaysOn) {
    eng::Mixer mixer;
    auto first = std::make_shared<LevelMusic>(0.2f);
    auto second = std::make_shared<LevelMusic>(0.1f);
    mixer.playMusic(first, 0);
    EXPECT_NEAR(last(render(mixer, 0.1)), 0.2f, 1e-4f);
    mixer.playMusic(first, 1);  // already playing: no new stream, no fade
    EXPECT_EQ(first->opened, 1);
    EXPECT_EQ(mixer.music(), first.get());

    // After 0.25 s of the 0.5 s fade the mix is 0.5 x 0.2 + 0.5 x 0.1 = 0.15; the next 0.3 s runs
    // past its end, leaving the second music alone.
    mixer.playMusic(second, 0.5f);
    // Halfway: half of each.
    EXPECT_NEAR(last(render(mixer, 0.25)), 0.15f, 0.01f);
    EXPECT_NEAR(last(render(mixer, 0.3)), 0.1f, 1e-4f);
    mixer.playMusic(nullptr, 0.1f);
    // The current music reads as null at once, though the old one still has 0.1 s to fade.
    EXPECT_EQ(mixer.music(), nullptr);
    render(mixer, 0.11);
    EXPECT_EQ(peak(render(mixer, 0.05)), 0.0f);
}

TEST(Mixer, AResultJingleDucksTheMusicWhileItSounds) {
    eng::Mixer mixer;
    mixer.playMusic(std::make_shared<LevelMusic>(0.2f), 0);
    auto jingle = level(0, kRate / 2, "jingle");  // silent itself: only the music is heard
    jingle->ducksMusic = true;
    mixer.play(jingle, 1, 1);
    // Read 0.3 s into the 0.5 s jingle. Ducking follows the voice being played, not its loudness,
    // since this clip is all zeros.
    EXPECT_NEAR(last(render(mixer, 0.3)), 0.2f * eng::Mixer::kDuckedMusic, 1e-3f);
    render(mixer, 0.2);  // the jingle ends
    // The extra second gives the music time to climb back before its level is read.
    EXPECT_NEAR(last(render(mixer, 1.0)), 0.2f, 1e-3f);
}

TEST(Mixer, SwitchedOffTheMixIsExactlySilentAndComesBack) {
    struct Case {
        bool music, sound;
        float heard;  // music 0.2 plus a voice 0.1
    };
    for (const Case c : {Case{true, true, 0.3f}, Case{true, false, 0.2f}, Case{false, true, 0.1f},
                         Case{false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        eng::Mixer mixer;
        // The switches are set before anything starts, so music and loops begun while switched off
        // are covered too.
        mixer.setMusicOn(c.music);
        mixer.setSoundOn(c.sound);
        mixer.playMusic(std::make_shared<LevelMusic>(0.2f), 0);
        const auto loop = mixer.startLoop(level(0.1f, kRate / 10), 1, 1);
        // Three times the clip's length, so the loop has to wrap round to be heard at the end.
        const auto out = render(mixer, 0.3);
        EXPECT_NEAR(last(out), c.heard, 1e-3f);
        if (!c.music && !c.sound) {
            EXPECT_EQ(peak(out), 0.0f);
        }
        // Both back on: the loop waited, the music plays.
        mixer.setMusicOn(true);
        mixer.setSoundOn(true);
        EXPECT_NEAR(last(render(mixer, 0.2)), 0.3f, 1e-3f);
        mixer.stopLoop(loop);
        // The count is read only after another 0.2 s, which leaves a stopped loop time to fade
        // out.
        render(mixer, 0.2);
        EXPECT_EQ(mixer.voices(), 0);
    }
}

TEST(Mixer, ALoopGlidesToItsNewLoudnessInsteadOfJumping) {
    eng::Mixer mixer;
    const auto loop = mixer.startLoop(level(0.2f, 1000), 1, 1);
    const auto start = render(mixer, 0.2);
    EXPECT_LT(std::abs(start[0]), 0.01f);  // faded in, no click
    EXPECT_NEAR(last(start), 0.2f, 1e-3f);
    // The target is 0.2 x 0.5 = 0.1. The new pitch can't be heard in a constant level, so only the
    // volume shows.
    mixer.setLoop(loop, 0.5f, 1.5f);
    const auto glide = render(mixer, 0.2);
    // Left side of frame 100. The bound lies midway between the old 0.2 and the new 0.1, so an
    // immediate jump would fail.
    EXPECT_GT(glide[2 * 100], 0.15f);  // a few milliseconds in: still near the old level
    EXPECT_NEAR(last(glide), 0.1f, 1e-3f);
}

}  // namespace
