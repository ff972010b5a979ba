// Frame time of the title screen with the skin shop closed and open: the real game scene drawn
// offscreen, the shop opened by its cart button. Prints the GL renderer and the median and 99th
// percentile frame times of both. Run with `taskset -c 0,1` for a two-core phone-like budget.
// With --pictures DIR it also writes DIR/shop.png (the open shop) and DIR/skins.png (the
// machine on the title screen in every skin, side by side).
//
//   bench_shop [--frames N] [--pictures DIR]
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/offscreen_game.h"
#include "content/textures/livery_textures.h"
#include "engine/core/log.h"

namespace {

using namespace ruzar;

using bench::kHeight;
using bench::kWidth;
// The machine on the title screen, in screenshot pixels: what the skins picture shows of each.
constexpr int kCropX = 210, kCropY = 570, kCropW = 300, kCropH = 290;
constexpr int kGems = 820;  // enough for one skin

// The machine of every title screenshot, in a row.
bool writeSkinsPicture(const std::vector<std::string>& shots, const std::string& path) {
    std::vector<uint8_t> sheet(static_cast<size_t>(kCropW) * shots.size() * kCropH * 3);
    const size_t sheetRow = static_cast<size_t>(kCropW) * shots.size() * 3;
    for (size_t i = 0; i < shots.size(); ++i) {
        int w = 0, h = 0, channels = 0;
        uint8_t* shot = stbi_load(shots[i].c_str(), &w, &h, &channels, 3);
        if (!shot || w != kWidth || h != kHeight) return false;
        for (int y = 0; y < kCropH; ++y)
            std::memcpy(&sheet[y * sheetRow + i * kCropW * 3],
                        &shot[(static_cast<size_t>(kCropY + y) * w + kCropX) * 3], kCropW * 3);
        stbi_image_free(shot);
    }
    return stbi_write_png(path.c_str(), static_cast<int>(kCropW * shots.size()), kCropH, 3,
                          sheet.data(), static_cast<int>(sheetRow)) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string pictures;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--frames") && hasValue) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--pictures") && hasValue) {
            pictures = argv[++i];
        } else {
            std::fprintf(stderr, "usage: bench_shop [--frames N] [--pictures DIR]\n");
            return 2;
        }
    }
    eng::log::setQuiet(true);
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "ruzar-bench-shop";
    const std::filesystem::path data = work / "data", shots = work / "shots";
    std::filesystem::create_directories(shots);
    auto platform = bench::openOffscreen(data.string(), "bench_shop");
    if (!platform) return 1;

    {
        bench::OffscreenGame game(*platform, {0}, 0, kGems);
        const bench::Timing closed = game.measure(frames);
        game.click("Canvas/Shop");
        for (int i = 0; i < 2; ++i) game.click("ShopCanvas/ShopPanel/Right");  // a skin for sale
        const bench::Timing open = game.measure(frames);
        std::printf("renderer: %s\n", game.renderer.deviceName().c_str());
        std::printf(
            "%dx%d, %d frames: shop closed median %.2f ms, p99 %.2f ms; "
            "shop open median %.2f ms, p99 %.2f ms\n",
            kWidth, kHeight, frames, closed.median, closed.p99, open.median, open.p99);
        if (!pictures.empty() && !game.screenshot(pictures + "/shop.png")) {
            std::fprintf(stderr, "bench_shop: cannot write %s/shop.png\n", pictures.c_str());
            return 1;
        }
    }
    if (!pictures.empty()) {
        std::vector<std::string> titles;
        for (int skin = 0; skin < kSkinCount; ++skin) {
            std::vector<int32_t> every;
            for (int i = 0; i < kSkinCount; ++i) every.push_back(i);
            bench::OffscreenGame game(*platform, every, skin, kGems);
            titles.push_back((shots / ("skin" + std::to_string(skin) + ".png")).string());
            if (!game.screenshot(titles.back())) {
                std::fprintf(stderr, "bench_shop: cannot write %s\n", titles.back().c_str());
                return 1;
            }
        }
        if (!writeSkinsPicture(titles, pictures + "/skins.png")) {
            std::fprintf(stderr, "bench_shop: cannot write %s/skins.png\n", pictures.c_str());
            return 1;
        }
    }
    std::filesystem::remove_all(work);
    return 0;
}
