// What the game's own mixer costs per frame of 1/60 s (735 frames of stereo): the music, the
// engine hum and a full voice cap of knocks, as at level 90 with hundreds of balls in contact,
// and the worst case of hundreds of plays in one frame without the game's own rate limit.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/sounds/play_sounds.h"
#include "content/sounds/songs.h"
#include "engine/audio/mixer.h"

namespace {

constexpr size_t kFrameSamples = 2 * eng::Mixer::kRate / 60;

void busyMix(eng::Mixer& mixer) {
    const ruzar::PlaySounds& sounds = ruzar::playSounds();
    mixer.playMusic(ruzar::gameMusic().run[0], 0);
    mixer.startLoop(sounds.ac_hum, 0.45f, 1.2f);
}

void BM_MixFrameAtTheVoiceCap(benchmark::State& state) {
    eng::Mixer mixer;
    busyMix(mixer);
    const auto& knock = ruzar::playSounds().ac_knock;
    std::vector<int16_t> out(kFrameSamples);
    for (auto _ : state) {
        // Knocks last 70 ms: the cap stays full as a pile of balls rattles.
        for (int i = 0; i < 3; ++i) mixer.play(knock, 0.5f, 0.8f + 0.1f * i);
        mixer.render(std::span(out));
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.voices();
}
BENCHMARK(BM_MixFrameAtTheVoiceCap)->Unit(benchmark::kMicrosecond);

void BM_MixFrameWithHundredsOfPlays(benchmark::State& state) {
    eng::Mixer mixer;
    busyMix(mixer);
    const auto& knock = ruzar::playSounds().ac_knock;
    std::vector<int16_t> out(kFrameSamples);
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) mixer.play(knock, 0.5f, 1);
        mixer.render(std::span(out));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixFrameWithHundredsOfPlays)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_MixFrameOfMusicAlone(benchmark::State& state) {
    eng::Mixer mixer;
    mixer.playMusic(state.range(0) ? ruzar::gameMusic().run[0] : ruzar::gameMusic().menu, 0);
    std::vector<int16_t> out(kFrameSamples);
    for (auto _ : state) {
        mixer.render(std::span(out));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixFrameOfMusicAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
