// What painting the game's textures costs: they are made as the first scene is built, before
// the first frame. The beach's own (six scenery palettes, four house sets, three tree
// materials in five seasons) are a part of the whole.
#include <benchmark/benchmark.h>

#include "content/textures/textures.h"

namespace {

void BM_PaintGameTextures(benchmark::State& state) {
    for (auto _ : state) {
        ruzar::GameTextures textures = ruzar::makeGameTextures();
        benchmark::DoNotOptimize(textures.t_normal->pixels().data());
    }
}
BENCHMARK(BM_PaintGameTextures)->Unit(benchmark::kMillisecond);

void BM_PaintBeachTextures(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < ruzar::kPaletteThemes; ++i)
            benchmark::DoNotOptimize(
                ruzar::makeObjectPalette(static_cast<ruzar::PaletteTheme>(i)).get());
        for (int i = 0; i < ruzar::kHouseSets; ++i)
            benchmark::DoNotOptimize(
                ruzar::makeHouseTextures(static_cast<ruzar::HouseColour>(i))[0].get());
        for (int i = 0; i < ruzar::kTreeMaterials; ++i)
            benchmark::DoNotOptimize(
                ruzar::makeTreeTextures(static_cast<ruzar::TreeMaterial>(i))[0].get());
    }
}
BENCHMARK(BM_PaintBeachTextures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
