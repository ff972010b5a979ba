/*
 * Turns a colour function into a texture whose pixels are computed by a callback, as four bytes
 * each in r, g, b, a order, top row first.
 */
#include "content/textures/texture_painter.h"

#include <vector>

namespace ruzar {

std::shared_ptr<eng::Texture> paintTexture(std::string name, int width, int height,
                                           TextureShader shader) {
    return std::make_shared<eng::Texture>(
        std::move(name), width, height, [width, height, shader = std::move(shader)] {
            // The cast comes first so the product is computed in size_t, not int.
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
            uint8_t* p = pixels.data();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x, p += 4) {
                    // Sampling at centres keeps u and v below 1: at width 64, u ends at 127/128,
                    // so a shader's int(u * 8) stops at 7.
                    const eng::Color c =
                        shader((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
                    p[0] = toByte(c.r);
                    p[1] = toByte(c.g);
                    p[2] = toByte(c.b);
                    p[3] = toByte(c.a);
                }
            }
            return pixels;
        });
}

}  // namespace ruzar
