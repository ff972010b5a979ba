#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/core/engine.h"
#include "engine/platform/headless_platform.h"

namespace {

// A clip long enough to be still sounding when the test looks (the dummy driver plays in real
// time).
std::shared_ptr<eng::AudioClip> longTone(int channels) {
    std::vector<float> samples(static_cast<size_t>(3 * eng::AudioClip::kSampleRate) * channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.05f * i);
    return eng::AudioClip::fromFloat(channels == 1 ? "mono" : "stereo", channels, samples);
}

// Sets SDL_AUDIODRIVER for one test: this machine has no sound card.
class SdlMixerAudioTest : public testing::Test {
  protected:
    void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    void SetUp() override {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        useDriver("dummy");
    }
    void TearDown() override {
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> saved_;
};

eng::Time aTime() {
    return {};
}

TEST_F(SdlMixerAudioTest, OpensOnTheDummyDriverAndPlaysMonoAndStereoSideBySide) {
    eng::SdlMixerAudio device;
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_EQ(device.channelCount(), eng::SdlMixerAudio::kInitialChannels);

    const auto stereo = longTone(2);
    const auto mono = longTone(1);  // converted to the device's two channels
    testing::internal::CaptureStderr();
    device.play(stereo, 1.0f, aTime());
    device.play(mono, 0.5f, aTime());
    device.play(stereo, 1.0f, aTime());  // a repeat starts anew beside the first
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(device.voicesPlaying(), 3);
}

TEST_F(SdlMixerAudioTest, MorePlaysThanChannelsGrowTheMixerInsteadOfCuttingVoices) {
    eng::SdlMixerAudio device;
    ASSERT_TRUE(device.isOpen());
    const auto clip = longTone(2);
    const int plays = eng::SdlMixerAudio::kInitialChannels + 4;
    for (int i = 0; i < plays; ++i) device.play(clip, 0.1f, aTime());
    EXPECT_EQ(device.voicesPlaying(), plays);
    EXPECT_GE(device.channelCount(), plays);
}

// Our own log lines; the ALSA library may add its own, which are not ours to shape.
int ourLogLines(const std::string& err) {
    int lines = 0;
    for (size_t at = err.find("ruzar "); at != std::string::npos; at = err.find("\nruzar ", at + 1))
        ++lines;
    return lines;
}

TEST_F(SdlMixerAudioTest, DriverThatCannotOpenFallsBackToDummyWithOneLogLine) {
    struct Case {
        const char* driver;
        bool surelyFails;  // ALSA opens where there is a sound card; this machine has none
    };
    for (const Case& c : {Case{"no_such_driver", true}, Case{"alsa", false}}) {
        SCOPED_TRACE(c.driver);
        useDriver(c.driver);
        testing::internal::CaptureStderr();
        std::optional<eng::SdlMixerAudio> device;
        device.emplace();
        // The device opens on its own thread; its log line is written by the time it is open.
        const bool open = device->isOpen();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(open);
        EXPECT_EQ(ourLogLines(err), 1) << err;
        if (c.surelyFails || device->driver() == "dummy") {
            EXPECT_EQ(device->driver(), "dummy");
            EXPECT_NE(err.find("no sound device"), std::string::npos) << err;
        }
        device->play(longTone(1), 1.0f, aTime());
        EXPECT_EQ(device->voicesPlaying(), 1);
    }
}

TEST_F(SdlMixerAudioTest, SourcesPlayThroughTheDeviceOutput) {
    eng::HeadlessPlatform platform;
    eng::Audio audio{eng::AudioOutput::Device};  // outlives the engine, which calls it
    eng::Engine engine{platform};
    engine.addModule(audio);
    eng::AudioSource* source = nullptr;
    engine.registerScene(
        0, [&](eng::Scene& s) { source = &s.create("sounds").addComponent<eng::AudioSource>(); });
    engine.loadScene(0);
    engine.frame(1.0f / 60);

    EXPECT_EQ(audio.recorder(), nullptr);
    auto* device = dynamic_cast<eng::SdlMixerAudio*>(&audio.backend());
    ASSERT_NE(device, nullptr);
    const auto clip = longTone(2);
    source->playOneShot(clip);
    source->playOneShot(clip, 0.5f);
    EXPECT_EQ(device->voicesPlaying(), 2);
}

}  // namespace
