#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/music.h"
#include "engine/audio/sdl_audio.h"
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
class SdlAudioTest : public testing::Test {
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

// Counts the frames the device asks of the mix.
struct CountingStream final : eng::MusicStream {
    std::atomic<size_t>* frames;
    void render(std::span<float> stereo) override {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
        *frames += stereo.size() / 2;
    }
};
struct CountingMusic final : eng::Music {
    std::atomic<size_t>* frames;
    explicit CountingMusic(std::atomic<size_t>* f) : eng::Music("counting"), frames(f) {}
    std::unique_ptr<eng::MusicStream> open() const override {
        auto stream = std::make_unique<CountingStream>();
        stream->frames = frames;
        return stream;
    }
};

// True once the device has pulled frames of the mix (the dummy driver does, in real time).
bool devicePulls(eng::Mixer& mixer) {
    std::atomic<size_t> frames{0};
    mixer.playMusic(std::make_shared<CountingMusic>(&frames), 0);
    for (int i = 0; i < 200 && frames == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mixer.playMusic(nullptr, 0);
    return frames > 0;
}

TEST_F(SdlAudioTest, OpensOnTheDummyDriverAndPullsOurMix) {
    eng::Mixer mixer;
    eng::SdlAudio device(mixer);
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_TRUE(devicePulls(mixer));
}

// Our own log lines; the ALSA library may add its own, which are not ours to shape.
int ourLogLines(const std::string& err) {
    int lines = 0;
    for (size_t at = err.find("ruzar "); at != std::string::npos; at = err.find("\nruzar ", at + 1))
        ++lines;
    return lines;
}

TEST_F(SdlAudioTest, DriverThatCannotOpenFallsBackToDummyWithOneLogLine) {
    struct Case {
        const char* driver;
        bool surelyFails;  // ALSA opens where there is a sound card; this machine has none
    };
    for (const Case& c : {Case{"no_such_driver", true}, Case{"alsa", false}}) {
        SCOPED_TRACE(c.driver);
        useDriver(c.driver);
        testing::internal::CaptureStderr();
        eng::Mixer mixer;
        std::optional<eng::SdlAudio> device;
        device.emplace(mixer);
        // The device opens on its own thread; its log line is written by the time it is open.
        const bool open = device->isOpen();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(open);
        EXPECT_EQ(ourLogLines(err), 1) << err;
        if (c.surelyFails || device->driver() == "dummy") {
            EXPECT_EQ(device->driver(), "dummy");
            EXPECT_NE(err.find("no sound device"), std::string::npos) << err;
        }
        EXPECT_TRUE(devicePulls(mixer));
    }
}

TEST_F(SdlAudioTest, SourcesPlayThroughTheDeviceOutput) {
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
    ASSERT_NE(audio.device(), nullptr);
    ASSERT_NE(audio.mixer(), nullptr);
    const auto clip = longTone(2);
    source->playOneShot(clip);
    source->playOneShot(clip, 0.5f);
    EXPECT_EQ(audio.mixer()->voices(), 2);
}

}  // namespace
