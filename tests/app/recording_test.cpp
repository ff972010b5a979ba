// The sound test from outside: the game records a real bot run's mix with --record-audio, and the
// recording is measured as a listener would hear it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_headless.h"
#include "content/sounds/play_sounds.h"
#include "engine/audio/limiter.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "game/game_fixture.h"

namespace ruzar {
namespace {

constexpr double kSilentRms = 0.001;  // -60 dB of full scale

struct Measure {
    double seconds = 0;
    double soundingShare = 0;  // of 0.1 s windows louder than kSilentRms
    int peak = 0;              // the loudest sample
    bool allZero = true;
};

// Samples are interleaved, so a window covers 0.1 s of all channels: at 44100 Hz in stereo, 4410 *
// 2 = 8820 samples. A last part shorter than a window counts towards the peak and the length but
// not the share. The rate must be at least 10 and there must be a channel, or the window would be
// 0 and the loop would not advance.
Measure measure(const eng::WavSound& wav) {
    Measure m;
    const size_t window = static_cast<size_t>(wav.rate / 10) * wav.channels;
    size_t windows = 0, sounding = 0;
    for (size_t at = 0; at + window <= wav.samples.size(); at += window, ++windows) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += double(wav.samples[i]) * wav.samples[i];
        // The comparison adds 0 or 1. Dividing by 32768 brings the RMS to full scale, so the
        // threshold lies at about 33 sample units.
        sounding += std::sqrt(sum / window) / 32768 > kSilentRms;
    }
    for (int16_t s : wav.samples) m.peak = std::max(m.peak, std::abs(int(s)));
    m.allZero = m.peak == 0;
    m.seconds = double(wav.samples.size()) / wav.channels / wav.rate;
    // A recording shorter than one window has a share of 0 instead of a division by zero.
    m.soundingShare = windows ? double(sounding) / windows : 0;
    return m;
}

class Recording : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time apart, and the removal clears
    // anything left under the same name.
    Recording()
        : dir(std::filesystem::temp_directory_path() /
              ("ruzar-recording-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Recording() override { std::filesystem::remove_all(dir); }

    // The game's own executable plays the bot through levels 1 and 2 with its mix recorded.
    eng::WavSound recordBotRun(const std::string& settings) {
        const auto data = dir / "profile";
        std::filesystem::create_directories(data);
        if (!settings.empty()) std::ofstream(data / "settings.txt") << settings;
        const auto wav = dir / "run.wav";
        const std::string command = std::string(RUZAR_BINARY_DIR) +
                                    "/ruzar --headless --bot --levels 2 --data-dir " +
                                    data.string() + " --record-audio " + wav.string() + " > " +
                                    (dir / "bot.txt").string() + " 2>&1";
        // std::system returns once the game has ended, so the recording is finished before it is
        // read. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return eng::readWav(wav);
    }

    const std::filesystem::path dir;
};

TEST_F(Recording, ABotRunSoundsAlmostThroughoutAndNeverClips) {
    const eng::WavSound wav = recordBotRun("");
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.rate, 44100);
    const Measure m = measure(wav);
    EXPECT_GT(m.seconds, 10) << "two levels take longer than that";
    EXPECT_GE(m.soundingShare, 0.9);
    // The ceiling is a fraction of full scale, turned here into a 16-bit sample value.
    EXPECT_LE(m.peak, std::lround(eng::Limiter::kCeiling * 32767)) << "the limiter holds";
}

TEST_F(Recording, WithMusicAndSoundSwitchedOffTheRecordingIsSilent) {
    const Measure m = measure(recordBotRun("music off\nsound off\n"));
    // The length is checked as well, so that an empty recording cannot pass for a silent one.
    EXPECT_GT(m.seconds, 10);
    // Stricter than the silence threshold: a single sample other than 0 fails.
    EXPECT_TRUE(m.allZero) << "peak " << m.peak;
}

TEST_F(Recording, APlainHeadlessRunSynthesisesNoSoundOfPlay) {
    eng::log::setQuiet(true);
    test::resetLaunchState();
    Options o;
    o.headless = true;
    o.bot = true;
    o.dataDir = (dir / "plain").string();
    // Runs inside the test process, unlike the recordings above, because the clips have to be
    // inspected afterwards.
    ASSERT_EQ(runHeadless(o), 0);
    for (const auto& clip : playSounds().all()) EXPECT_FALSE(clip->synthesised()) << clip->name();
    test::resetLaunchState();
}

}  // namespace
}  // namespace ruzar
