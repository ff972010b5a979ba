#include "engine/render/mip_chain.h"

#include <algorithm>

namespace eng {

namespace {

// Rows [rows.begin, rows.end) of `to` from the 2 x 2 pixels of `from` they cover. A level of odd
// size leaves out its last row or column, as sizes round down.
void halve(const uint8_t* from, int fromWidth, int fromHeight, MipLevel& to, RowSpan rows) {
    const auto at = [&](int x, int y) {
        return from + (static_cast<size_t>(std::min(y, fromHeight - 1)) * fromWidth +
                       std::min(x, fromWidth - 1)) *
                          4;
    };
    for (int y = rows.begin; y < rows.end; ++y) {
        uint8_t* out = &to.pixels[static_cast<size_t>(y) * to.width * 4];
        for (int x = 0; x < to.width; ++x, out += 4) {
            const uint8_t* a = at(2 * x, 2 * y);
            const uint8_t* b = at(2 * x + 1, 2 * y);
            const uint8_t* c = at(2 * x, 2 * y + 1);
            const uint8_t* d = at(2 * x + 1, 2 * y + 1);
            for (int i = 0; i < 4; ++i)
                out[i] = static_cast<uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
        }
    }
}

}  // namespace

void MipChain::build(const Texture& texture) {
    levels_.clear();
    int width = texture.width, height = texture.height;
    const uint8_t* from = texture.pixels().data();
    while (width > 1 || height > 1) {
        const int fromWidth = width, fromHeight = height;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        MipLevel& level = levels_.emplace_back();
        level.width = width;
        level.height = height;
        level.pixels.resize(static_cast<size_t>(width) * height * 4);
        halve(from, fromWidth, fromHeight, level, {0, height});
        from = level.pixels.data();
    }
}

std::vector<RowSpan> MipChain::update(const Texture& texture, RowSpan rows) {
    std::vector<RowSpan> redone;
    redone.reserve(levels_.size());
    const uint8_t* from = texture.pixels().data();
    int fromWidth = texture.width, fromHeight = texture.height;
    for (MipLevel& level : levels_) {
        // Row y of a level covers rows 2y and 2y + 1 of the one above.
        if (rows.begin < rows.end)
            rows = {rows.begin / 2, std::min((rows.end - 1) / 2 + 1, level.height)};
        if (rows.begin >= rows.end) rows = {};  // only a left-out last row changed
        halve(from, fromWidth, fromHeight, level, rows);
        redone.push_back(rows);
        from = level.pixels.data();
        fromWidth = level.width;
        fromHeight = level.height;
    }
    return redone;
}

}  // namespace eng
