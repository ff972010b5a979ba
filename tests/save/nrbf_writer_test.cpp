#include "game/save/nrbf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/save/nrbf_reader.h"
#include "save_fixtures.h"

namespace ruzar {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(SaveRecordRoundTrip, GivesBackAllTenValues) {
    std::vector<int32_t> manySkins(300);
    for (size_t i = 0; i < manySkins.size(); ++i) manySkins[i] = static_cast<int32_t>(299 - i);

    const Data cases[] = {
        {},
        {12, 345, 1234, 3, false, 2, true, std::vector<int32_t>{0, 2, 5}, false, true},
        {-1, -345, kMin, -7, true, -2, false, std::vector<int32_t>{-1, kMin, kMax}, true, false},
        {kMax, kMax, kMax, kMax, true, kMax, true, std::nullopt, true, true},
        {1, 2, 3, 4, false, 5, true, std::vector<int32_t>{}, false, false},
        {7, 0, 70000, 20, true, 299, false, manySkins, false, true},
    };
    for (const Data& record : cases) {
        const std::vector<uint8_t> stream = writeSaveRecord(record);
        EXPECT_EQ(readSaveRecord(stream), record) << "level " << record.i_level;
    }
}

// The fixtures come from .NET's own serializer: matching them byte for byte shows that it
// reads what we write.
TEST(SaveRecordWriter, MatchesTheIndependentSerializerWithoutSkins) {
    const Data record{2, 9, 25, 0, false, 0, true, std::nullopt, false, false};
    EXPECT_EQ(writeSaveRecord(record), test::readSaveFixture("noskins.dat"));
}

TEST(SaveRecordWriter, MatchesTheIndependentSerializerUpToTheArrayLength) {
    const Data record{12, 345, 1234, 3, false, 2, true, std::vector<int32_t>{0, 2, 5}, false, true};
    const std::vector<uint8_t> ours = writeSaveRecord(record);
    const std::vector<uint8_t> theirs = test::readSaveFixture("typical.dat");

    // .NET sizes the array to the list's capacity (4); we size it to the count (3). The
    // array record ends our stream: length, element type, three Int32s, message end.
    const size_t arrayLengthAt = ours.size() - (4 + 1 + 3 * 4 + 1);
    const auto firstDifference = std::ranges::mismatch(ours, theirs).in1 - ours.begin();
    EXPECT_EQ(static_cast<size_t>(firstDifference), arrayLengthAt);
    EXPECT_EQ(ours[arrayLengthAt], 3);
    EXPECT_EQ(theirs[arrayLengthAt], 4);
}

}  // namespace
}  // namespace ruzar
