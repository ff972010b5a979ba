/*
 * Checks how a texture answers which rows changed since a version the caller remembers. Marking
 * rows moves `version` on, and the answer joins the later marks into one span. An empty span means
 * nothing changed since then, while nullopt means the change cannot be told by rows.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace {

using eng::RowSpan;

TEST(TextureRows, RowChangesSinceAVersionJoinIntoOneSpan) {
    eng::Texture texture("t", 4, 64);
    const uint64_t start = texture.version;
    EXPECT_EQ(texture.rowsChangedSince(start), RowSpan{});
    texture.markRowsChanged({10, 12});
    const uint64_t afterFirst = texture.version;
    texture.markRowsChanged({3, 5});
    // The joined span also takes in the untouched rows between the two marks.
    EXPECT_EQ(texture.rowsChangedSince(start), (RowSpan{3, 12}));
    EXPECT_EQ(texture.rowsChangedSince(afterFirst), (RowSpan{3, 5}));
    EXPECT_EQ(texture.rowsChangedSince(texture.version), RowSpan{});
    EXPECT_EQ(texture.rowsChangedSince(start - 1), std::nullopt) << "a version it never had";
}

TEST(TextureRows, AWholeChangeOrAVersionOlderThanTheKeptChangesIsNotKnownByRows) {
    eng::Texture texture("t", 4, 64);
    const uint64_t start = texture.version;
    texture.markRowsChanged({0, 1});
    const uint64_t beforeWhole = texture.version;
    texture.markChanged();
    const uint64_t afterWhole = texture.version;
    texture.markRowsChanged({7, 9});
    EXPECT_EQ(texture.rowsChangedSince(start), std::nullopt);
    EXPECT_EQ(texture.rowsChangedSince(beforeWhole), std::nullopt);
    EXPECT_EQ(texture.rowsChangedSince(afterWhole), (RowSpan{7, 9}));

    // Fifty more one-row marks push out the record of {7, 9}, so the query that gave a span just
    // above now gives nullopt.
    for (int row = 10; row < 60; ++row) texture.markRowsChanged({row, row + 1});
    EXPECT_EQ(texture.rowsChangedSince(afterWhole), std::nullopt) << "older than the kept ones";
    uint64_t recent = texture.version;
    texture.markRowsChanged({60, 61});
    EXPECT_EQ(texture.rowsChangedSince(recent), (RowSpan{60, 61}));
}

}  // namespace
