/*
 * Keeps a ring of the latest row changes, each filed with the version it was made to, so that the
 * holder of an older copy can learn which rows to refresh.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace eng {

void Texture::markRowsChanged(RowSpan rows) {
    rowChanges_[rowChangeCount_ % rowChanges_.size()] = {version, rows};
    ++rowChangeCount_;
    version = nextAssetVersion();
}

std::optional<RowSpan> Texture::rowsChangedSince(uint64_t since) const {
    if (since == version) return RowSpan{};
    std::optional<RowSpan> changed;
    const size_t kept = std::min(rowChangeCount_, rowChanges_.size());
    // Newest first, widening one span until the change made to `since`: rows {0, 4} and {10, 12}
    // give {0, 12}.
    for (size_t back = 1; back <= kept; ++back) {
        const RowChange& change = rowChanges_[(rowChangeCount_ - back) % rowChanges_.size()];
        changed = changed ? RowSpan{std::min(changed->begin, change.rows.begin),
                                    std::max(changed->end, change.rows.end)}
                          : change.rows;
        if (change.from == since) return changed;
    }
    return std::nullopt;
}

}  // namespace eng
