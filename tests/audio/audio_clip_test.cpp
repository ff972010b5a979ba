/*
 * Checks what an audio clip reports and plays when it is built from ready samples, from floats or
 * from a synthesiser function. The broken clips sit in a table that one loop runs through: a row
 * builds its clip and reads its samples while standard error is captured, then the log text,
 * samples and frame count are compared. The other tests cover lengths, float conversion and the
 * moment a synthesiser runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

// What a call logged on standard error.
std::string logged(const std::function<void()>& call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

// A clip that breaks its contract says so and plays what it can vouch for.
TEST(AudioClip, AClipItCannotHoldIsReportedAndPlaysSilenceOrItsWholeFrames) {
    // Builds a synthesiser that returns n samples whatever the clip expects, so the two counts can
    // disagree. "ac_short" wants 2 channels x 2 frames = 4 and gets 3, so a zero fills the end;
    // "ac_long" wants 2 and gets 5, so three are dropped.
    const auto synthesised = [](size_t n) { return [n] { return std::vector<int16_t>(n, 7); }; };
    const struct {
        const char* what;
        std::function<std::shared_ptr<eng::AudioClip>()> make;
        const char* says;
        std::vector<int16_t> plays;
    } cases[] = {
        {"no channels",
         [] {
             return std::make_shared<eng::AudioClip>("ac_none", 0, std::vector<int16_t>{1, 2});
         },
         "clip \"ac_none\" has 0 channels (1 or 2 allowed); it is silent",
         {}},
        {"three channels",
         [] {
             return std::make_shared<eng::AudioClip>("ac_three", 3, std::vector<int16_t>{1, 2, 3});
         },
         "clip \"ac_three\" has 3 channels",
         {}},
        {"a part frame",
         [] {
             return std::make_shared<eng::AudioClip>("ac_odd", 2, std::vector<int16_t>{1, 2, 3});
         },
         "the samples of clip \"ac_odd\" do not fill whole frames",
         {1, 2}},
        {"a synthesiser of three channels",
         [&] { return std::make_shared<eng::AudioClip>("ac_wide", 3, 10, synthesised(30)); },
         "clip \"ac_wide\" has 3 channels",
         {}},
        {"a synthesiser that makes too few",
         [&] { return std::make_shared<eng::AudioClip>("ac_short", 2, 2, synthesised(3)); },
         "clip \"ac_short\" was synthesised with 3 samples, not 4",
         {7, 7, 7, 0}},
        {"a synthesiser that makes too many",
         [&] { return std::make_shared<eng::AudioClip>("ac_long", 1, 2, synthesised(5)); },
         "clip \"ac_long\" was synthesised with 5 samples, not 2",
         {7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<eng::AudioClip> clip;
        std::vector<int16_t> played;
        // Reading the samples belongs inside the capture: a synthesiser runs only on that read, so
        // a wrong count can't be logged earlier.
        const std::string said = logged([&] {
            clip = c.make();
            played = clip->samples();
        });
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(played, c.plays);
        EXPECT_TRUE(clip->channels() == 1 || clip->channels() == 2);
        // Holds for silent clips too, with 0 frames. A refused channel count must still read back
        // as 1 or 2.
        EXPECT_EQ(clip->frames() * clip->channels(), played.size());
    }
}

TEST(AudioClip, FramesAndDurationCountBothChannelsAsOneFrame) {
    // 44100 values in two channels are 22050 frames, half a second; counting values instead would
    // give a full second.
    const eng::AudioClip stereo("s", 2, std::vector<int16_t>(2 * 22050));
    EXPECT_EQ(stereo.frames(), 22050u);
    EXPECT_FLOAT_EQ(stereo.duration(), 0.5f);
    const eng::AudioClip mono("m", 1, std::vector<int16_t>(4410));
    EXPECT_FLOAT_EQ(mono.duration(), 0.1f);
}

TEST(AudioClip, FloatSamplesAreClampedToFullScaleAndNaNIsSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> in{-2.0f, -1.0f, -0.25f, 0.0f, 0.5f, 1.0f, 7.0f, nan};
    // Scaling is by 32767 with rounding: -0.25 gives -8191.75 and so -8192, and 0.5 gives 16383.5
    // and so 16384. Plain truncation would fail both.
    const std::vector<int16_t> expected{-32767, -32767, -8192, 0, 16384, 32767, 32767, 0};
    const auto clip = eng::AudioClip::fromFloat("f", 2, in);
    EXPECT_EQ(clip->samples(), expected);
    EXPECT_EQ(clip->name(), "f");
    EXPECT_EQ(clip->channels(), 2);
}

TEST(AudioClip, ASynthesisedClipKnowsItsLengthAtOnceAndMakesItsSamplesOnceWhenRead) {
    int made = 0;
    const eng::AudioClip clip("ac_tone", 2, 100, [&] {
        ++made;
        return std::vector<int16_t>(200, 5);
    });
    // These checks must come before the first samples() call, which runs the synthesiser.
    EXPECT_EQ(clip.frames(), 100u);
    EXPECT_FLOAT_EQ(clip.duration(), 100.0f / eng::AudioClip::kSampleRate);
    EXPECT_FALSE(clip.synthesised());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip.samples(), std::vector<int16_t>(200, 5));
    // A second read has to return the stored samples, or the count below would be 2.
    EXPECT_EQ(clip.samples().size(), 200u);
    EXPECT_EQ(made, 1);
}

}  // namespace
