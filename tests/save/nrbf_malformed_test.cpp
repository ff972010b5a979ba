/*
 * Feeds damaged save streams to the reader and checks that each ends in an NrbfError with a
 * fitting message and an offset inside the stream. Some inputs are good streams from the writer,
 * cut short or with a few bytes changed; others are built record by record where the writer cannot
 * produce the damage. The patches rely on the writer's exact layout and object ids, so a change to
 * its output can break them without any change to the reader.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/nrbf_reader.h"
#include "game/save/nrbf_writer.h"
#include "save/nrbf_stream_builder.h"

namespace ruzar {
namespace {

using namespace std::string_view_literals;
using nrbf::NrbfError;
using test::StreamBuilder;
using BinaryType = nrbf::BinaryType;
using PrimitiveType = nrbf::PrimitiveType;
using RecordType = nrbf::RecordType;

// The patches below count on these ids in the written stream: root 1, library 2, skin list 3 and
// its array 4. In the bytes, 0x09 starts a reference and 0x0f an array of primitives, each
// followed by a four-byte id with the low byte first.
const std::vector<uint8_t> kWithSkins =
    writeSaveRecord({1, 2, 3, 4, true, 5, true, std::vector<int32_t>{7, 8, 9}, false, true});
const std::vector<uint8_t> kWithoutSkins = writeSaveRecord({});

// Works on a copy, so the shared streams stay intact for the other cases. `at` throws if the
// position lies outside the stream.
std::vector<uint8_t> withByte(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// `bytes` with the first occurrence of `from` replaced by `to`.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, std::string_view from,
                             std::string_view to) {
    // Stream bytes are unsigned but `char` may be signed, so without the cast a pattern byte of
    // 0x80 or more would compare as negative and never match. Patterns that hold zero bytes need
    // the `sv` suffix, since a plain literal would end at its first zero.
    const auto found = std::search(bytes.begin(), bytes.end(), from.begin(), from.end(),
                                   [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
    EXPECT_NE(found, bytes.end()) << "pattern not in the stream";
    // EXPECT_NE records the failure but does not stop the function, and erasing from the end
    // iterator would be undefined.
    if (found == bytes.end()) return bytes;
    // `to` may be longer or shorter than `from`, so the bytes are erased and inserted rather than
    // overwritten. `erase` returns a valid iterator to the gap.
    const auto at = bytes.erase(found, found + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(at, to.begin(), to.end());
    return bytes;
}

// A root `Data` whose members carry no types; `values` writes their value records.
template <class WriteValues>
std::vector<uint8_t> untypedData(const std::vector<std::string>& members, WriteValues values) {
    StreamBuilder stream;
    stream.header(1).library(2, "Game");
    // The 2 after the member names is the id of the library announced above. `values` must then
    // write one record for each member, in the same order.
    stream.classInfo(RecordType::ClassWithMembers, 1, "Data", members).int32(2);
    values(stream);
    return stream.end().bytes();
}

std::vector<uint8_t> nestedTooDeep() {
    return untypedData({"x"}, [](StreamBuilder& s) {
        // Each Node is the value of `x` in the object before it, so ids 2 to 999 nest 998 objects
        // under the root, far beyond the limit of 32. The null closes only the innermost one.
        for (int id = 2; id < 1000; ++id) {
            s.classInfo(RecordType::SystemClassWithMembers, id, "Node", {"x"});
        }
        s.record(RecordType::ObjectNull);
    });
}

std::vector<uint8_t> levelStoredAsString() {
    StreamBuilder stream;
    stream.header(1).library(2, "Game");
    stream.classInfo(RecordType::ClassWithMembersAndTypes, 1, "Data", {"i_level"});
    stream.type(BinaryType::String).int32(2);
    // The text looks like a number, but the reader must refuse it by its kind and not convert it.
    stream.record(RecordType::BinaryObjectString).int32(3).string("12");
    return stream.end().bytes();
}

TEST(SaveRecordReaderErrors, EveryTruncationIsAnError) {
    for (const std::vector<uint8_t>* stream : {&kWithSkins, &kWithoutSkins}) {
        // The longest cut drops just the last byte, the message end, so even a stream with all its
        // values present must fail without that record.
        for (size_t length = 0; length < stream->size(); ++length) {
            try {
                readSaveRecord(std::span(stream->data(), length));
                ADD_FAILURE() << "read a stream cut at " << length;
            } catch (const NrbfError& e) {
                // The error may point at the cut itself but not past it, as no byte beyond
                // `length` was given to the reader.
                EXPECT_LE(e.offset(), length) << e.what();
            }
        }
    }
}

TEST(SaveRecordReaderErrors, MalformedStreamsGiveClearErrors) {
    // `message` is only a part of the expected text. The header explains the first byte positions:
    // byte 0 is the record type, bytes 1 to 4 the root id and bytes 9 to 12 the major version. The
    // huge lengths must be refused by comparing them with the bytes left: 2147483647 Int32 values
    // need 8589934588 bytes, which no longer fits in 32 bits. The string prefix ff ff ff 07
    // carries seven bits a byte and gives 16777215.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"not a stream", withByte(kWithoutSkins, 0, 5),
         "byte 0: stream does not start with a serialization header"},
        {"other version", withByte(kWithoutSkins, 9, 2), "format version 2.0 is not supported"},
        {"unknown record", withByte(kWithSkins, kWithSkins.size() - 1, 99),
         "unknown record type 99"},
        {"root never defined", withByte(kWithoutSkins, 1, 9), "root object 9 is never defined"},
        {"root not Data", patched(kWithoutSkins, "\004Data", "\004Date"),
         "root object is 'Date', expected 'Data'"},
        {"root an array", withByte(kWithSkins, 1, 4),
         "root object is an array of Int32, expected class 'Data'"},
        {"member count", patched(kWithoutSkins, "Data\x0a\0\0\0"sv, "Data\xff\xff\xff\x7f"sv),
         "member count 2147483647 needs at least 2147483647 bytes"},
        {"array length",
         patched(kWithSkins, "\x0f\x04\0\0\0\x03\0\0\0"sv, "\x0f\x04\0\0\0\xff\xff\xff\x7f"sv),
         "array of 2147483647 Int32 values needs at least 8589934588 bytes"},
        {"string length", patched(kWithoutSkins, "\004Data", "\377\377\377\007Data"),
         "stream ends inside a class record (a string of 16777215 bytes"},
        {"string prefix", patched(kWithoutSkins, "\004Data", "\377\377\377\377\377\001"),
         "string length prefix is longer than 5 bytes"},
        {"dangling reference", patched(kWithSkins, "\x09\x03\0\0\0"sv, "\x09\x09\0\0\0"sv),
         "reference to object 9, which the stream never defines"},
        {"duplicate id", patched(kWithSkins, "\x0f\x04\0\0\0"sv, "\x0f\x03\0\0\0"sv),
         "object id 3 is defined twice"},
        {"skins is the root", patched(kWithSkins, "\x09\x03\0\0\0"sv, "\x09\x01\0\0\0"sv),
         "member 'skins' is a reference to class 'Data', expected a list of Int32"},
        {"items are the list", patched(kWithSkins, "\x09\x04\0\0\0"sv, "\x09\x03\0\0\0"sv),
         "the skin list's items are a reference to class 'System.Collections.Generic.List"},
        {"size past the array", patched(kWithSkins, "\x09\x04\0\0\0\x03"sv, "\x09\x04\0\0\0\x04"sv),
         "the skin list's size 4 exceeds its array's length 3"},
        {"negative size",
         patched(kWithSkins, "\x09\x04\0\0\0\x03\0\0\0"sv, "\x09\x04\0\0\0\xff\xff\xff\xff"sv),
         "the skin list's size -1 is negative"},
        {"level as string", levelStoredAsString(),
         "member 'i_level' is a reference to a string, expected an Int32"},
        {"max as Int32", untypedData({"max"}, [](StreamBuilder& s) { s.typedInt32(1); }),
         "member 'max' is an Int32, expected a Boolean"},
        {"member twice",
         untypedData({"i_level", "i_level"},
                     [](StreamBuilder& s) { s.typedInt32(1).typedInt32(2); }),
         "class 'Data' holds member 'i_level' twice"},
        {"unknown library",
         StreamBuilder()
             .header(1)
             .classInfo(RecordType::ClassWithMembers, 1, "Data", {})
             .int32(7)
             .end()
             .bytes(),
         "class 'Data' names library 7, which no earlier library record defines"},
        {"no earlier layout",
         StreamBuilder().header(1).record(RecordType::ClassWithId).int32(1).int32(5).end().bytes(),
         "reuses the members of object 5, which no earlier class record defines"},
        {"null run among members",
         untypedData({"i_level"},
                     [](StreamBuilder& s) { s.record(RecordType::ObjectNullMultiple256).byte(1); }),
         "a run of nulls can only stand among array elements"},
        {"null run past the array",
         untypedData({"x"},
                     [](StreamBuilder& s) {
                         // Array 3 has room for 2 elements and the run claims 3, so the count must
                         // be checked against the elements left before it is applied.
                         s.record(RecordType::ArraySingleObject).int32(3).int32(2);
                         s.record(RecordType::ObjectNullMultiple256).byte(3);
                     }),
         "run of 3 nulls overruns the 2 elements left in the array"},
        {"boxed string",
         untypedData(
             {"x"},
             [](StreamBuilder& s) {
                 // Strings travel in records of their own, so the type byte is already the error
                 // and the text after it need not be read.
                 s.record(RecordType::MemberPrimitiveTyped).type(PrimitiveType::String).string("x");
             }),
         "primitive type 18 has no inline value"},
        {"too deep", nestedTooDeep(), "objects nested more than 32 levels deep"},
    };
    // Failures are recorded and the loop goes on, so one run reports every bad case by name. An
    // exception of another type is not caught here and fails the test.
    for (const auto& c : cases) {
        try {
            readSaveRecord(c.bytes);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NrbfError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.name;
            EXPECT_LE(e.offset(), c.bytes.size()) << c.name;
        }
    }
}

}  // namespace
}  // namespace ruzar
