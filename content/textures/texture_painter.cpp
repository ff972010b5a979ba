#include "content/textures/texture_painter.h"

namespace ruzar {

std::shared_ptr<eng::Texture> paintTexture(std::string name, int width, int height,
                                           const TextureShader& shader) {
    auto texture = std::make_shared<eng::Texture>(std::move(name), width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const eng::Color c =
                shader((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                       (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
            texture->setPixel(x, y, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
        }
    }
    return texture;
}

}  // namespace ruzar
