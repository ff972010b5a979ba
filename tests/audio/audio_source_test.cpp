/*
 * Checks what AudioSource sends to the Audio module, using a headless output that records each
 * play in place of sounding it. AudioScene builds an engine with one source; tests call
 * playOneShot, step frames to move time on, and read the clip, frame, time and volume of the
 * recorded plays. One test leaves the module out and reads the warning from stderr instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"

namespace {

// Only name and length matter to the recorder, so the samples are all zero. The frame count is cut
// to a whole number.
std::shared_ptr<eng::AudioClip> silence(const char* name, float seconds) {
    const auto frames = static_cast<size_t>(seconds * eng::AudioClip::kSampleRate);
    return std::make_shared<eng::AudioClip>(name, 1, std::vector<int16_t>(frames));
}

// A headless engine with the Audio module and one object carrying a source.
struct AudioScene {
    eng::HeadlessPlatform platform;
    eng::Audio audio{eng::AudioOutput::Headless};  // outlives the engine, which calls it
    eng::Engine engine{platform};
    eng::AudioSource* source = nullptr;

    AudioScene() {
        engine.addModule(audio);
        // The builder captures this and fills in source, so the pointer is usable only after the
        // scene has loaded. The captured address also means an AudioScene must stay where it was
        // built.
        engine.registerScene(0, [this](eng::Scene& s) {
            source = &s.create("sounds").addComponent<eng::AudioSource>();
        });
        engine.loadScene(0);
        engine.frame(1.0f / 60);
    }
    const std::vector<eng::HeadlessAudio::Play>& plays() const { return audio.recorder()->plays(); }
};

std::vector<std::string> names(const std::vector<eng::HeadlessAudio::Play>& plays) {
    std::vector<std::string> out;
    for (const auto& p : plays) out.push_back(p.clip);
    return out;
}

TEST(AudioSource, OverlappingPlaysAreRecordedInOrderAndNoneCutsAnother) {
    AudioScene t;
    const auto jingle = silence("win", 1.0f);
    const auto tick = silence("coin", 0.1f);
    t.source->playOneShot(jingle);
    t.source->playOneShot(tick);
    // Three frames are 0.05 s, half the length of the tick, so the first tick is still sounding
    // when the second starts.
    for (int i = 0; i < 3; ++i) t.engine.frame(1.0f / 60);
    t.source->playOneShot(tick);

    ASSERT_EQ(names(t.plays()), (std::vector<std::string>{"win", "coin", "coin"}));
    const long first = t.plays()[0].frame;
    EXPECT_EQ(t.plays()[1].frame, first);
    EXPECT_EQ(t.plays()[2].frame, first + 3);
    // The second tick starts while the jingle and the first tick still sound.
    const double now = t.plays()[2].time;
    EXPECT_EQ(names(t.audio.recorder()->soundingAt(now)),
              (std::vector<std::string>{"win", "coin", "coin"}));
    // Each runs its own length: half a second on, only the jingle is left.
    EXPECT_EQ(names(t.audio.recorder()->soundingAt(now + 0.5)), (std::vector<std::string>{"win"}));
}

TEST(AudioSource, VolumeIsTheSourceTimesThePlayClampedToOne) {
    struct Case {
        float source, play, heard;
    };
    // The product is limited to 0..1: 0.5 times 0.5 stays 0.25, 3 is cut to 1, and both -1 and NaN
    // become 0.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},
        {0.5f, 0.5f, 0.25f},
        {1.0f, 3.0f, 1.0f},
        {1.0f, -1.0f, 0.0f},
        {1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    AudioScene t;
    const auto clip = silence("but", 0.1f);
    for (const Case& c : cases) {
        t.source->volume = c.source;
        t.source->playOneShot(clip, c.play);
        EXPECT_FLOAT_EQ(t.plays().back().volume, c.heard) << c.source << " x " << c.play;
    }
    // Plays at volume 0 are recorded too, so each case adds exactly one entry.
    EXPECT_EQ(t.plays().size(), std::size(cases));
}

TEST(AudioSource, PlaysNothingWhenNotLiveOrGivenNoClip) {
    AudioScene t;
    const auto clip = silence("but", 0.1f);
    t.source->playOneShot(nullptr);
    // The component and its object are switched off one at a time, since either alone must silence
    // the source.
    t.source->setEnabled(false);
    t.source->playOneShot(clip);
    t.source->setEnabled(true);
    t.source->gameObject().setActive(false);
    t.source->playOneShot(clip);
    EXPECT_TRUE(t.plays().empty());
    t.source->gameObject().setActive(true);
    t.source->playOneShot(clip);
    // A count of one also shows that the refused plays were dropped and not held back until the
    // source became live again.
    EXPECT_EQ(t.plays().size(), 1u);
}

TEST(AudioSource, WithoutAnAudioModuleItWarnsOnceAndPlaysNothing) {
    eng::HeadlessPlatform platform;
    eng::Engine engine{platform};
    eng::AudioSource* source = nullptr;
    engine.registerScene(
        0, [&](eng::Scene& s) { source = &s.create("sounds").addComponent<eng::AudioSource>(); });
    engine.loadScene(0);
    engine.frame(1.0f / 60);
    // Capture starts before the first play, as that is the call expected to warn.
    testing::internal::CaptureStderr();
    source->playOneShot(silence("but", 0.1f));
    source->playOneShot(silence("but", 0.1f));
    const std::string err = testing::internal::GetCapturedStderr();
    // A warning is one line, so a single newline after two plays means the second stayed quiet.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no Audio module"), std::string::npos) << err;
}

}  // namespace
