#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/made_on_first_use.h"
#include "engine/render/asset_version.h"

namespace eng {

// Rows [begin, end) of an image.
struct RowSpan {
    int begin = 0;
    int end = 0;
    bool operator==(const RowSpan&) const = default;
};

// An RGBA8 image made by our code (no image files are loaded). The renderer uploads it on first
// use and again whenever `version` changes. Texture coordinate (0, 0) is the first pixel of the
// first row, (1, 1) the last pixel of the last row.
//
// A texture made with a painter is painted the first time its pixels are read, normally by the
// renderer's upload: a run that never draws it (headless) never paints it. Content makes its
// textures this way; a window paints them ahead on threads of its own (app/asset_warmup.h).
class Texture final : public Asset {
  public:
    // Rows top to bottom, 4 bytes a pixel: width * height * 4 bytes.
    using Painter = std::function<std::vector<uint8_t>()>;

    // White and opaque, ready to be drawn on.
    Texture(std::string name, int width, int height)
        : Asset(std::move(name)),
          width(width),
          height(height),
          pixels_(std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)) {}
    // Painted by `paint` on first use.
    Texture(std::string name, int width, int height, Painter paint)
        : Asset(std::move(name)), width(width), height(height), pixels_(std::move(paint)) {}

    // Rows top to bottom, 4 bytes a pixel; painted first if they are not yet.
    std::vector<uint8_t>& pixels() { return pixels_.get(); }
    const std::vector<uint8_t>& pixels() const { return pixels_.get(); }
    bool painted() const { return pixels_.made(); }

    uint8_t* pixel(int x, int y) { return &pixels()[(static_cast<size_t>(y) * width + x) * 4]; }
    void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        uint8_t* p = pixel(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }
    // Call after changing pixels so the renderer uploads them again.
    void markChanged() {
        version = nextAssetVersion();
        rowChangeCount_ = 0;
    }
    // Call after changing pixels only in `rows` (the size unchanged): the renderer then updates
    // just those rows, where a whole upload of a large image would stall a frame.
    void markRowsChanged(RowSpan rows);
    // The rows that can differ from the image as it was at `since`, when every change after it
    // is one of the last few row changes; otherwise nothing is known.
    std::optional<RowSpan> rowsChangedSince(uint64_t since) const;

    int width;
    int height;
    bool repeat = true;  // wrap (tiled ground) or clamp (sprites, glyphs)
    bool smooth = true;  // linear filtering with mipmaps, or nearest
    uint64_t version = nextAssetVersion();

  private:
    MadeOnFirstUse<std::vector<uint8_t>> pixels_;
    struct RowChange {
        uint64_t from = 0;  // the version the change was made to
        RowSpan rows;
    };
    std::array<RowChange, 32> rowChanges_{};  // a ring; the newest at rowChangeCount_ - 1
    size_t rowChangeCount_ = 0;               // since the last whole change
};

}  // namespace eng
