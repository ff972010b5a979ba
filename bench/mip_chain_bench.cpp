// What the renderer's own mip levels cost: all of them for a glyph atlas as it first goes up or
// grows, against those of a band of rows, as for one new large glyph.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/mip_chain.h"

namespace {

std::unique_ptr<eng::Texture> atlas(int height) {
    auto texture = std::make_unique<eng::Texture>("atlas", 1024, height);
    std::vector<uint8_t>& pixels = texture->pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = (i / 4) % 251;
    return texture;
}

void BM_MipChainBuild(benchmark::State& state) {
    const auto texture = atlas(static_cast<int>(state.range(0)));
    eng::MipChain chain;
    for (auto _ : state) {
        chain.build(*texture);
        benchmark::DoNotOptimize(chain.levels().data());
    }
}
BENCHMARK(BM_MipChainBuild)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

// A glyph 192 pixels tall with its outline in the middle of a 1024 x 512 atlas.
void BM_MipChainUpdateRows(benchmark::State& state) {
    const auto texture = atlas(512);
    eng::MipChain chain;
    chain.build(*texture);
    for (auto _ : state) benchmark::DoNotOptimize(chain.update(*texture, {150, 150 + 204}));
}
BENCHMARK(BM_MipChainUpdateRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
