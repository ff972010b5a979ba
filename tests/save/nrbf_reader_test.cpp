/*
 * Checks that the reader turns valid save streams into the right Data, from fixture files, from
 * the writer's output and from hand-built streams with layouts the writer does not use. The
 * hand-built ones follow the format's order closely: a class record names its members, then may
 * give their types, then its library, and the values come after in member order. Objects may be
 * referred to before they are defined. Other tests fix what happens to the caller's record: values
 * the stream lacks are kept, and a failed read changes nothing.
 */
#include "game/save/nrbf_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/posix_file_system.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_file.h"
#include "save/nrbf_stream_builder.h"
#include "save_fixtures.h"

namespace ruzar {
namespace {

using test::kDataMembers;
using test::kListMembers;
using test::StreamBuilder;
using BinaryType = nrbf::BinaryType;
using PrimitiveType = nrbf::PrimitiveType;
using RecordType = nrbf::RecordType;

// The name is 126 bytes long, just short enough for the one-byte length prefix that StreamBuilder
// writes.
const std::string kListType =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

TEST(SaveRecordReader, ReadsTheIndependentSerializersFiles) {
    const struct {
        const char* file;
        Data expected;
    } cases[] = {
        {"typical.dat",
         {12, 345, 1234, 3, false, 2, true, std::vector<int32_t>{0, 2, 5}, false, true}},
        {"capacity.dat",
         {7, 88, 760, 1, false, 4, false, std::vector<int32_t>{0, 4, 1, 3}, true, true}},
        {"noskins.dat", {2, 9, 25, 0, false, 0, true, std::nullopt, false, false}},
    };
    eng::PosixFileSystem files;
    for (const auto& c : cases) {
        // A fresh record for each file keeps the values of one case from showing up in the next,
        // which matters for the file whose list is null.
        Data record;
        readSaveFileInto(files, test::saveFixture(c.file), record);
        EXPECT_EQ(record, c.expected) << c.file;
    }
}

TEST(SaveRecordReader, NullListKeepsTheCallersList) {
    Data record;
    record.skins = std::vector<int32_t>{4, 1};
    eng::PosixFileSystem files;
    readSaveFileInto(files, test::saveFixture("noskins.dat"), record);
    EXPECT_EQ(record.skins, std::vector<int32_t>({4, 1}));
    // The money from the file shows that it was really read and that only the null list was passed
    // over.
    EXPECT_EQ(record.i_money, 25);
}

// An older game's Data had fewer members; what the file lacks keeps the caller's value.
TEST(SaveRecordReader, MissingMembersKeepTheCallersValues) {
    StreamBuilder stream;
    stream.header(1).library(2, "Game").classInfo(RecordType::ClassWithMembersAndTypes, 1, "Data",
                                                  {"i_money", "accept"});
    // The kinds of all members come first, and only then the extra detail for those that need it,
    // here the exact primitive types. After the library id the values stand bare, since their
    // types are known.
    stream.type(BinaryType::Primitive).type(BinaryType::Primitive);
    stream.type(PrimitiveType::Int32).type(PrimitiveType::Boolean).int32(2);
    stream.int32(-50).byte(1).end();

    Data record{9, 8, 7, 6, true, 5, true, std::vector<int32_t>{3}, true, false};
    Data expected = record;
    expected.i_money = -50;
    expected.accept = true;
    readSaveRecordInto(stream.bytes(), record);
    EXPECT_EQ(record, expected);
}

// Members written by records 3 and 2 carry no types: each value is a record of its own. The
// objects come in an order of their own: the array, the root, then the list.
TEST(SaveRecordReader, ReadsClassesWithoutMemberTypes) {
    StreamBuilder stream;
    stream.header(1).library(2, "Game");
    // The array has one dimension and 3 elements. It comes before anything refers to it, so the
    // reader has to keep it by its id until list 3 asks for it.
    stream.record(RecordType::BinaryArray).int32(4).byte(0 /*single*/).int32(1).int32(3);
    stream.type(BinaryType::Primitive).type(PrimitiveType::Int32).int32(8).int32(-6).int32(0);
    stream.classInfo(RecordType::ClassWithMembers, 1, "Data", kDataMembers).int32(2);
    stream.typedInt32(5).typedInt32(50).typedInt32(500).typedInt32(2).typedBool(true);
    stream.typedInt32(8).typedBool(false).reference(3).typedBool(true).typedBool(false);
    stream.classInfo(RecordType::SystemClassWithMembers, 3, kListType, kListMembers);
    // The list's size is 2 although its array holds 3 elements, so the trailing 0 is spare
    // capacity and must not reach `skins`.
    stream.reference(4).typedInt32(2).typedInt32(9).end();

    const Data expected{5, 50, 500, 2, true, 8, false, std::vector<int32_t>{8, -6}, true, false};
    EXPECT_EQ(readSaveRecord(stream.bytes()), expected);
}

// Members this game does not know are read and skipped, whatever records hold them.
TEST(SaveRecordReader, SkipsUnknownMembersOfEveryKind) {
    // The order differs from that of Data's fields, so values must be matched by name and not by
    // position.
    const std::vector<std::string> members = {
        "i_level", "note",           "origin",        "target",       "history", "i_best", "tags",
        "ratio",   "letter",         "grid",          "price",        "i_money", "index",  "max",
        "skins",   "i_selectedSkin", "bl_setVibrate", "pushnotstart", "accept"};
    StreamBuilder stream;
    stream.header(1).library(2, "Game").classInfo(RecordType::ClassWithMembersAndTypes, 1, "Data",
                                                  members);
    const BinaryType P = BinaryType::Primitive;
    // One kind for each of the 19 members, in the order of `members`. If these lines and the names
    // drift apart, all later bytes are read as the wrong thing.
    stream.type(P).type(BinaryType::String).type(BinaryType::Class).type(BinaryType::Class);
    stream.type(BinaryType::ObjectArray).type(P).type(BinaryType::StringArray).type(P).type(P);
    stream.type(BinaryType::Object).type(P).type(P).type(P).type(P).type(BinaryType::SystemClass);
    stream.type(P).type(P).type(P).type(P);
    // Extra detail follows only for primitives and classes; strings, objects and the string and
    // object arrays have none. Both Point entries name library 3, whose record comes only later
    // among the values.
    stream.type(PrimitiveType::Int32).string("Point").int32(3).string("Point").int32(3);
    stream.type(PrimitiveType::Int32).type(PrimitiveType::Double).type(PrimitiveType::Char);
    stream.type(PrimitiveType::Decimal).type(PrimitiveType::Int32).type(PrimitiveType::Int32);
    stream.type(PrimitiveType::Boolean).string(kListType).type(PrimitiveType::Int32);
    stream.type(PrimitiveType::Boolean).type(PrimitiveType::Boolean).type(PrimitiveType::Boolean);
    stream.int32(2);

    stream.int32(11);                                                         // i_level
    stream.record(RecordType::BinaryObjectString).int32(10).string("hello");  // note
    // This record is not itself the value of `origin`: the reader must take it in and go on to the
    // next record for the value.
    stream.library(3, "Geometry");  // announced just before its first class, mid-values
    stream.classInfo(RecordType::ClassWithMembersAndTypes, 20, "Point", {"x", "y"});  // origin
    stream.type(P).type(P).type(PrimitiveType::Int32).type(PrimitiveType::Int32).int32(3);
    stream.int32(1).int32(2);
    // Object 21 borrows the member names and types of object 20, so only its two values follow.
    stream.record(RecordType::ClassWithId).int32(21).int32(20).int32(3).int32(4);  // target
    // Array 13 is defined after the root, so this reference cannot be resolved yet.
    stream.reference(13);                                                          // history
    stream.int32(22);                                                              // i_best
    stream.record(RecordType::ArraySingleString).int32(14).int32(3);               // tags
    stream.record(RecordType::BinaryObjectString).int32(15).string("a");
    // The null and the reference each fill one element, which together with "a" makes the 3 the
    // array announced.
    stream.record(RecordType::ObjectNull).reference(10);
    for (int i = 0; i < 8; ++i) stream.byte(0x40);  // ratio
    // A Char is stored as UTF-8 and may take more than one byte, so its width has to come from its
    // first byte.
    stream.byte(0xc3).byte(0xa9);                   // letter 'é'
    // Two dimensions of 2 give 4 elements of two bytes each, so the lengths must be multiplied to
    // skip the right amount.
    stream.record(RecordType::BinaryArray).int32(16).byte(2 /*rectangular*/).int32(2);  // grid
    stream.int32(2).int32(2).type(P).type(PrimitiveType::Int16);
    for (int i = 0; i < 4; ++i) stream.byte(1).byte(0);
    // A Decimal is stored as length-prefixed text, unlike the other primitives here.
    stream.string("1.5");  // price
    // The values of `i_money` to `accept`: 33, 4, true, a reference to list 5, then 6, false,
    // true, false.
    stream.int32(33).int32(4).byte(1).reference(5).int32(6).byte(0).byte(1).byte(0);
    // Forward: the list object after the root, then the array `history` refers to.
    stream.classInfo(RecordType::SystemClassWithMembersAndTypes, 5, kListType, kListMembers);
    stream.type(BinaryType::PrimitiveArray).type(P).type(P);
    stream.type(PrimitiveType::Int32).type(PrimitiveType::Int32).type(PrimitiveType::Int32);
    stream.reference(6).int32(1).int32(1).int32Array(6, {42});
    // The elements add up to the announced 300: one number, one reference, then runs of 200 and 98
    // nulls. The first run keeps its count in one byte, the second in four.
    stream.record(RecordType::ArraySingleObject).int32(13).int32(300).typedInt32(7).reference(10);
    stream.record(RecordType::ObjectNullMultiple256).byte(200);
    stream.record(RecordType::ObjectNullMultiple).int32(98).end();

    const Data expected{11, 22, 33, 4, true, 6, false, std::vector<int32_t>{42}, true, false};
    EXPECT_EQ(readSaveRecord(stream.bytes()), expected);
}

// The root may reuse the member layout of an earlier Data object through ClassWithId.
TEST(SaveRecordReader, ReadsARootThatReusesAnEarlierLayout) {
    const Data earlier{1, 1, 1, 1, false, 1, false, std::nullopt, false, false};
    std::vector<uint8_t> bytes = writeSaveRecord(earlier);
    // More records are to follow, so the end mark has to go; `tail` writes its own.
    bytes.pop_back();  // message end
    // This changes the low byte of the root id in the header. Object 1 is then no longer the root
    // but still supplies the layout for object 7.
    bytes[1] = 7;      // root id
    StreamBuilder tail;
    tail.record(RecordType::ClassWithId).int32(7).int32(1);
    tail.int32(40).int32(41).int32(42).int32(43).byte(1).int32(44).byte(1).reference(8);
    tail.byte(1).byte(1);
    // Ids 7 to 9 are free because the earlier object has no list, leaving only ids 1 and 2 in use.
    tail.classInfo(RecordType::SystemClassWithMembers, 8, kListType, kListMembers);
    tail.reference(9).typedInt32(2).typedInt32(0).int32Array(9, {3, 1}).end();
    bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());

    const Data expected{40, 41, 42, 43, true, 44, true, std::vector<int32_t>{3, 1}, true, true};
    EXPECT_EQ(readSaveRecord(bytes), expected);
}

TEST(SaveRecordReader, FailedReadLeavesTheRecordUnchanged) {
    std::vector<uint8_t> bytes =
        writeSaveRecord({3, 3, 3, 3, true, 3, true, std::vector<int32_t>{3}, true, true});
    // From the end back: one byte of message end, four of the single value, one of element type,
    // then four of length. So size - 10 is the length's low byte, which goes from 1 to 9.
    bytes[bytes.size() - 10] = 9;  // the array's length: 9 elements that are not there

    const Data before{1, 2, 3, 4, false, 5, true, std::vector<int32_t>{6}, false, true};
    Data record = before;
    // The array stands after the root, so the other members have been read by the time it fails.
    // Storing them in `record` as they arrive would break this test.
    EXPECT_THROW(readSaveRecordInto(bytes, record), nrbf::NrbfError);
    EXPECT_EQ(record, before);
}

TEST(SaveRecordReader, FileErrorsNameTheFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ruzar_nrbf_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "data2.dat";
    const std::vector<uint8_t> bytes = writeSaveRecord({});
    // The temporary stream is closed at the end of this statement, so all 57 bytes are written
    // before the file is read.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 57);

    Data record;
    eng::PosixFileSystem files;
    try {
        readSaveFileInto(files, path, record);
        ADD_FAILURE() << "a truncated file was read";
    } catch (const nrbf::NrbfError& e) {
        EXPECT_THAT(e.what(), testing::StartsWith(path.string() + ": byte 57: stream ends inside "
                                                                  "a library record"));
        // The offset equals the number of bytes written, so it points at the end of what could be
        // read.
        EXPECT_EQ(e.offset(), 57u);
    }
    std::filesystem::remove(path);
    // With the file gone, opening it must fail too. The directory goes last because `remove`
    // deletes only an empty one.
    EXPECT_THROW(readSaveFileInto(files, path, record), std::runtime_error);
    std::filesystem::remove(dir);
}

}  // namespace
}  // namespace ruzar
