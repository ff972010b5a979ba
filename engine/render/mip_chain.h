#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

// One of the smaller images of a texture, RGBA8 rows top to bottom as the texture's own.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The smaller images a texture is filtered with, each half the size of the one before (each
// pixel the rounded mean of the 2 x 2 it covers) down to one pixel. Kept, so that a change to
// some rows of the texture redoes only the rows of each level that they reach.
class MipChain {
  public:
    // Every level below the texture's own image, made anew.
    void build(const Texture& texture);
    // The levels after the texture changed in `rows` only (its size as at the last build); for
    // each level from the first, the rows of it that were redone.
    std::vector<RowSpan> update(const Texture& texture, RowSpan rows);

    const std::vector<MipLevel>& levels() const { return levels_; }

  private:
    std::vector<MipLevel> levels_;
};

}  // namespace eng
