#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

TEST(AudioClip, RejectsChannelCountsAndPartFramesItCannotHold) {
    EXPECT_THROW(eng::AudioClip("x", 0, {}), std::invalid_argument);
    EXPECT_THROW(eng::AudioClip("x", 3, {0, 0, 0}), std::invalid_argument);
    try {
        eng::AudioClip("ac_odd", 2, {1, 2, 3});
        FAIL() << "a stereo clip of three samples was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ac_odd"), std::string::npos) << e.what();
    }
}

TEST(AudioClip, FramesAndDurationCountBothChannelsAsOneFrame) {
    const eng::AudioClip stereo("s", 2, std::vector<int16_t>(2 * 22050));
    EXPECT_EQ(stereo.frames(), 22050u);
    EXPECT_FLOAT_EQ(stereo.duration(), 0.5f);
    const eng::AudioClip mono("m", 1, std::vector<int16_t>(4410));
    EXPECT_FLOAT_EQ(mono.duration(), 0.1f);
}

TEST(AudioClip, FloatSamplesAreClampedToFullScaleAndNaNIsSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> in{-2.0f, -1.0f, -0.25f, 0.0f, 0.5f, 1.0f, 7.0f, nan};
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
    EXPECT_EQ(clip.frames(), 100u);
    EXPECT_FLOAT_EQ(clip.duration(), 100.0f / eng::AudioClip::kSampleRate);
    EXPECT_FALSE(clip.synthesised());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip.samples(), std::vector<int16_t>(200, 5));
    EXPECT_EQ(clip.samples().size(), 200u);
    EXPECT_EQ(made, 1);

    // A synthesiser that makes another length than promised is a fault, named on first read.
    const eng::AudioClip wrong("ac_short", 2, 100, [] { return std::vector<int16_t>(199); });
    try {
        (void)wrong.samples();
        FAIL() << "a clip of the wrong length was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("ac_short"), std::string::npos) << e.what();
    }
    EXPECT_THROW(eng::AudioClip("x", 3, 10, [] { return std::vector<int16_t>(30); }),
                 std::invalid_argument);
}

}  // namespace
