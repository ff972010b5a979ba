// Frame time of the game with a result panel over it: the real game scene drawn offscreen, the
// title screen, then the win panel and the fail panel as a run's end puts them up (their items
// popped in, the rays turning), each over the same view. Prints the GL renderer and the median
// and 99th percentile frame times of each. Run with `taskset -c 0,1` for a two-core phone-like
// budget.
//
//   bench_panels [--frames N]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "bench/offscreen_game.h"
#include "engine/core/log.h"
#include "game/run/scr_Game.h"

namespace {

using namespace ruzar;

constexpr int kPopIn = 90;  // frames for a panel's items to pop in

bench::Timing measurePanel(eng::SdlPlatform& platform, bool win, int frames) {
    bench::OffscreenGame game(platform, {0}, 0, 0);
    scr_Game::End(win, game.engine);
    game.run(kPopIn);
    return game.measure(frames);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_panels [--frames N]\n");
            return 2;
        }
    }
    eng::log::setQuiet(true);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "ruzar-bench-panels";
    auto platform = bench::openOffscreen(data.string(), "bench_panels");
    if (!platform) return 1;
    bench::Timing title{};
    std::string device;
    {
        bench::OffscreenGame game(*platform, {0}, 0, 0);
        title = game.measure(frames);
        device = game.renderer.deviceName();
    }
    const bench::Timing won = measurePanel(*platform, true, frames);
    const bench::Timing lost = measurePanel(*platform, false, frames);
    std::printf("renderer: %s\n", device.c_str());
    std::printf("%dx%d, %d frames: median / p99 ms (processor ms per frame, all threads)\n",
                bench::kWidth, bench::kHeight, frames);
    const std::pair<const char*, bench::Timing> rows[] = {
        {"title", title}, {"win panel", won}, {"fail panel", lost}};
    for (const auto& [name, t] : rows)
        std::printf("  %-10s %6.2f / %6.2f  (%.2f)\n", name, t.median, t.p99, t.cpu);
    std::filesystem::remove_all(data);
    return 0;
}
