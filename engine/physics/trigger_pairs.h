#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

// The trigger contacts of the last step and of this one, and what changed between them. A pair
// is known by the serials of its two volumes (the reporting trigger's first) and reached through
// their slots, which may have been freed or reused since.
class TriggerPairs {
  public:
    struct Pair {
        uint64_t key;
        uint32_t slotA, slotB;

        uint32_t serialA() const { return static_cast<uint32_t>(key >> 32); }
        uint32_t serialB() const { return static_cast<uint32_t>(key); }
    };
    enum class Change { Enter, Stay, Leave };

    void begin() { current_.clear(); }
    void add(uint32_t serialA, uint32_t slotA, uint32_t serialB, uint32_t slotB) {
        current_.push_back({uint64_t{serialA} << 32 | serialB, slotA, slotB});
    }

    // Calls report(pair, change) for every pair of this step or the last, in serial order;
    // this step then becomes the last. Keeps its memory from step to step.
    template <class Report>
    void finish(Report&& report) {
        std::sort(current_.begin(), current_.end(),
                  [](const Pair& a, const Pair& b) { return a.key < b.key; });
        size_t i = 0, j = 0;
        while (i < previous_.size() || j < current_.size()) {
            if (j == current_.size() ||
                (i < previous_.size() && previous_[i].key < current_[j].key)) {
                report(previous_[i++], Change::Leave);
            } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
                report(current_[j++], Change::Enter);
            } else {
                report(current_[j++], Change::Stay);
                ++i;
            }
        }
        previous_.swap(current_);
    }

  private:
    std::vector<Pair> previous_, current_;
};

}  // namespace eng
