// Writes the game's icon as a PNG: the build paints the launcher icons with it, and the web build
// runs a native copy for the page's manifest icons.
//   ruzar_paint_icon SIZE tile|full-bleed FILE.png
#include <stb/stb_image_write.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/parse_number.h"
#include "content/icons/game_icon.h"
#include "content/textures/colours.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view shapeName = argc == 4 ? argv[2] : "";
    if (argc != 4 || !ruzar::parseNumber(argv[1], size) || size < 8 || size > 4096 ||
        (shapeName != "tile" && shapeName != "full-bleed")) {
        std::fprintf(stderr, "usage: ruzar_paint_icon SIZE(8..4096) tile|full-bleed FILE.png\n");
        return 2;
    }
    const auto shape = shapeName == "tile" ? ruzar::IconShape::Tile : ruzar::IconShape::FullBleed;
    const std::vector<eng::Color> pixels = ruzar::paintGameIcon(size, shape).finished();
    std::vector<unsigned char> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const eng::Color& c : pixels)
        for (float channel : {c.r, c.g, c.b, c.a}) rgba.push_back(ruzar::toByte(channel));
    if (!stbi_write_png(argv[3], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "ruzar_paint_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
