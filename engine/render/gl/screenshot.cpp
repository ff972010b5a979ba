/*
 * Reads the bound framebuffer back as RGBA bytes, turns the rows over in a second buffer and hands
 * that to stb_image_write.
 */
#include "engine/render/gl/screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <vector>

namespace eng {

bool writeScreenshotPng(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(row * height);
    // Packs rows tightly, whatever was set before; the setting stays in the context.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom to top; PNG's top to bottom.
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With a height of 3, y = 0 takes GL's row 2.
        const uint8_t* from = &pixels[(height - 1 - y) * row];
        uint8_t* to = &flipped[y * row];
        for (size_t i = 0; i < row; i += 4) {
            to[i] = from[i];
            to[i + 1] = from[i + 1];
            to[i + 2] = from[i + 2];
            // Alpha left by blending would make parts of the picture see-through.
            to[i + 3] = 255;
        }
    }
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) !=
           0;
}

}  // namespace eng
