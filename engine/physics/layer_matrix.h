#pragma once

#include <array>
#include <cstdint>

namespace eng {

// Which physics layers meet: a symmetric 32 × 32 table used by solid contacts and trigger contacts
// alike. Every layer meets every layer until a project setting says otherwise. The world reads
// the table at the start of each physics step, so an edit takes effect on the next step.
class LayerMatrix {
  public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { rows_.fill(~0u); }

    static bool isLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    bool collides(int a, int b) const {
        return isLayer(a) && isLayer(b) && ((rows_[a] >> b) & 1u) != 0;
    }
    // The layers that `layer` meets, one bit each.
    uint32_t mask(int layer) const { return isLayer(layer) ? rows_[layer] : 0u; }

    void setCollision(int a, int b, bool meet) {
        if (!isLayer(a) || !isLayer(b)) return;
        setBit(a, b, meet);
        setBit(b, a, meet);
        ++revision_;
    }
    // `layer` meets nothing, itself included.
    void isolate(int layer) {
        for (int other = 0; other < kLayerCount; ++other) setCollision(layer, other, false);
    }

    // Bumped by every edit, so the world knows when to re-filter.
    uint64_t revision() const { return revision_; }

  private:
    void setBit(int row, int column, bool on) {
        if (on)
            rows_[row] |= 1u << column;
        else
            rows_[row] &= ~(1u << column);
    }

    std::array<uint32_t, kLayerCount> rows_;
    uint64_t revision_ = 0;
};

}  // namespace eng
