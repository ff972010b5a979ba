#pragma once
// The real game rendered offscreen through the window mode, and the picture it wrote.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/game_setup.h"
#include "app/run_window.h"
#include "engine/core/log.h"
#include "game/game_fixture.h"

namespace ruzar {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    // Pixels in the rectangle that are near white (the interface's lettering).
    int whiteIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = at(x, y);
                n += p[0] > 235 && p[1] > 235 && p[2] > 235;
            }
        return n;
    }
};

inline Image load(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    uint8_t* data = stbi_load(file.c_str(), &image.width, &image.height, &channels, 3);
    if (data) {
        image.rgb.assign(data, data + static_cast<size_t>(image.width) * image.height * 3);
        stbi_image_free(data);
    }
    return image;
}

inline size_t differingBytes(const Image& a, const Image& b) {
    if (a.rgb.size() != b.rgb.size()) return std::max(a.rgb.size(), b.rgb.size());
    size_t n = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i];
    return n;
}

// Renders `options` offscreen at 720 x 1280 and loads the picture; `beforeFrame` as the bot's
// hook.
inline Image render(Options options, const FrameHook& beforeFrame = {}) {
    eng::log::setQuiet(true);
    test::resetLaunchState();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(runWindow(
                  options,
                  [](eng::Engine& engine, eng::Renderer& renderer) {
                      registerGameScenes(engine);
                      return addGameModules(engine, eng::AudioOutput::Headless, &renderer);
                  },
                  beforeFrame),
              0);
    test::resetLaunchState();
    return load(options.screenshot);
}

}  // namespace ruzar
