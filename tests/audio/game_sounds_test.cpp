/*
 * Measures the game's finished sound clips against limits on length, loudness, onset and tone,
 * using the offline measures of clip_measure. One table of expectations feeds both the per-clip
 * limits and the pairwise comparison, which tells whether two clips could be confused. The last
 * test adds clips up at the offsets used in play and checks that the sum stays below full scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clip_measure.h"
#include "content/sounds/game_sounds.h"

namespace {

using namespace clip_measure;

// The clip pointer is borrowed from the set of game sounds, which must outlive this list.
struct Expected {
    std::string name;
    const eng::AudioClip* clip;
    float minSeconds, maxSeconds;
    float maxOnset;  // seconds until it is clearly heard
};

std::vector<Expected> expectations() {
    const ruzar::GameSounds& s = ruzar::gameSounds();
    return {
        {"ac_but", s.ac_but.get(), 0.04f, 0.15f, 0.01f},
        {"ac_coin", s.ac_coin.get(), 0.04f, 0.15f, 0.01f},
        {"ac_nextStage", s.ac_nextStage.get(), 0.4f, 1.2f, 0.02f},
        {"ac_win", s.ac_win.get(), 0.6f, 1.2f, 0.02f},
        {"ac_unlock", s.ac_unlock.get(), 0.4f, 1.2f, 0.02f},
        {"ac_perfect", s.ac_perfect.get(), 0.6f, 1.2f, 0.02f},
        {"ac_sizeUp", s.ac_sizeUp.get(), 0.3f, 1.2f, 0.25f},  // a whoosh swells in
        {"ac_denied", s.ac_denied.get(), 0.2f, 0.5f, 0.02f},
    };
}

// Two clips at this cap add up to at most 0.7, but three can reach 1.05, so the cap alone doesn't
// rule out clipping and the overlaps are tested separately.
constexpr float kPeakCap = 0.35f;

TEST(GameSounds, EachClipIsShortAudibleBelowTheCapAndEndsInSilence) {
    for (const Expected& e : expectations()) {
        SCOPED_TRACE(e.name);
        // Stops the test here, since the lines below dereference the clip.
        ASSERT_NE(e.clip, nullptr);
        EXPECT_EQ(e.clip->name(), e.name);  // the name the headless record shows
        EXPECT_GE(e.clip->duration(), e.minSeconds);
        EXPECT_LT(e.clip->duration(), e.maxSeconds);
        EXPECT_LE(peak(*e.clip), kPeakCap);
        EXPECT_GE(peak(*e.clip), 0.15f);
        const std::vector<float> signal = mono(*e.clip);
        EXPECT_GT(rms(signal), 0.02f);
        // The threshold is a tenth of the clip's own peak, so a quiet clip is judged like a loud
        // one.
        EXPECT_LE(onset(signal, 0.1f), e.maxOnset);
        // The last 5 ms are near silence, so the end does not click.
        const size_t tail = static_cast<size_t>(0.005f * kRate);
        // At 44100 Hz the tail is 220 samples; a clip of the shortest allowed length, 0.04 s, has
        // 1764.
        const std::vector<float> end(signal.end() - tail, signal.end());
        EXPECT_LT(rms(end), 0.002f);
    }
}

TEST(GameSounds, NoTwoClipsShareTheirSpectrumOverTime) {
    const std::vector<Expected> all = expectations();
    std::vector<std::vector<float>> spectrograms;
    // Kept in the order of the list, so one index serves both. The similarity is a cosine, which
    // ignores volume: a louder copy of a clip would still score 1.
    for (const Expected& e : all) spectrograms.push_back(bandSpectrogram(mono(*e.clip)));
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_LT(similarity(spectrograms[i], spectrograms[j]), 0.75f)
                << all[i].name << " vs " << all[j].name;
}

TEST(GameSounds, TheTickIsBrightAndTheClickSoft) {
    const ruzar::GameSounds& s = ruzar::gameSounds();
    EXPECT_GT(spectralCentroid(mono(*s.ac_coin)), 2000.0f);
    EXPECT_LT(spectralCentroid(mono(*s.ac_but)), 1200.0f);
}

// Clips laid over each other as the mixer sums them (mono goes to both sides).
struct Placed {
    const eng::AudioClip* clip;
    float at;
};
// Sums the clips at full volume into two buffers and returns the largest absolute value. Nothing
// is clamped or limited, so a result above 1 shows by how much the overlap would clip.
float mixedPeak(const std::vector<Placed>& placed) {
    std::vector<float> left, right;
    for (const Placed& p : placed) {
        const size_t first = static_cast<size_t>(p.at * kRate);
        const size_t frames = p.clip->frames();
        // Growing keeps what is already summed and adds silence, so clips may come in any order
        // and a short one never cuts a longer one.
        left.resize(std::max(left.size(), first + frames), 0.0f);
        right.resize(left.size(), 0.0f);
        const int ch = p.clip->channels();
        for (size_t f = 0; f < frames; ++f) {
            left[first + f] += p.clip->samples()[f * ch] / 32768.0f;
            // For mono, ch - 1 is 0 and this reads the same sample as the left side; for stereo it
            // reads the second of the pair.
            right[first + f] += p.clip->samples()[f * ch + ch - 1] / 32768.0f;
        }
    }
    float loudest = 0;
    for (size_t i = 0; i < left.size(); ++i)
        loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    return loudest;
}

TEST(GameSounds, TheOverlapsTheGamePlaysStayBelowFullScale) {
    const ruzar::GameSounds& s = ruzar::gameSounds();
    struct Scene {
        const char* what;
        std::vector<Placed> placed;
    };
    std::vector<Scene> scenes;
    // The win panel counts gems up, one tick per 0.05 s, over the jingle.
    Scene countUp{"count-up over the win jingle", {{s.ac_win.get(), 0}}};
    // Thirty ticks start between 0 and 1.45 s, so a tick longer than 0.05 s also overlaps the next
    // one.
    for (int i = 0; i < 30; ++i) countUp.placed.push_back({s.ac_coin.get(), 0.05f * i});
    scenes.push_back(countUp);
    // A perfect cup opens its bridge; the machine grows somewhat later.
    for (int step = 0; step <= 12; ++step)
        scenes.push_back({"perfect bridge, then the machine grows",
                          {{s.ac_perfect.get(), 0},
                           {s.ac_nextStage.get(), 0},
                           {s.ac_sizeUp.get(), 0.05f * step}}});
    // A purchase: the button's own sound and the shop's, with the click.
    scenes.push_back(
        {"purchase", {{s.ac_but.get(), 0}, {s.ac_unlock.get(), 0}, {s.ac_unlock.get(), 0}}});
    // Covers 15 scenes: the count-up, 13 start times for the growing sound from 0 to 0.6 s, and
    // the purchase, where the same unlock clip counts twice and so doubles in amplitude.
    for (const Scene& scene : scenes) EXPECT_LT(mixedPeak(scene.placed), 0.95f) << scene.what;
}

}  // namespace
