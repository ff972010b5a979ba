/*
 * Builds the save stream in one forward pass, appending to a single buffer and never going back to
 * patch it, so each length, count and id is known before it is written. The class record is driven
 * by the kSaveMembers table, which keeps names, types and values in one order. A skin list is tied
 * in by fixed ids: the class refers to the list and the list to its element array, each reference
 * coming before the object it names.
 */
#include "game/save/nrbf_writer.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "game/save/nrbf_records.h"
#include "game/save/nrbf_save_layout.h"

namespace ruzar {
namespace {

using namespace nrbf;

// One counter numbers objects and libraries, as the .NET writer does.
constexpr int32_t kDataId = 1;
constexpr int32_t kLibraryId = 2;
// This id and the next appear in the stream only when the record has a skin list.
constexpr int32_t kListId = 3;
constexpr int32_t kItemsId = 4;

// The assembly that defines `Data`; readers take any name.
constexpr std::string_view kLibraryName =
    "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class StreamWriter {
  public:
    void record(RecordType type) { byte(static_cast<uint8_t>(type)); }
    void type(BinaryType type) { byte(static_cast<uint8_t>(type)); }
    void type(PrimitiveType type) { byte(static_cast<uint8_t>(type)); }
    void byte(uint8_t value) { bytes_.push_back(value); }
    void int32(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        // Least significant byte first, whatever the host's byte order: 258 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
    // Byte length as a 7-bit variable-length integer, then the UTF-8 bytes.
    void string(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        // The low seven bits go first, and a set high bit says more follow: a length of 200
        // becomes C8 01, an empty text a single 0.
        while (length >= 0x80) {
            byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        byte(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

void writeDataClass(StreamWriter& out, const Data& record) {
    out.record(RecordType::ClassWithMembersAndTypes);
    out.int32(kDataId);
    out.string(kDataClassName);
    out.int32(static_cast<int32_t>(kSaveMembers.size()));
    for (const SaveMember& member : kSaveMembers) out.string(member.name);
    for (const SaveMember& member : kSaveMembers) {
        const bool isList =
            std::holds_alternative<std::optional<std::vector<int32_t>> Data::*>(member.field);
        out.type(isList ? BinaryType::SystemClass : BinaryType::Primitive);
    }
    // The details behind the tags just written, matched to them by position, so both loops must
    // sort members into the same kinds.
    for (const SaveMember& member : kSaveMembers) {
        std::visit(
            Overloaded{
                [&](int32_t Data::*) { out.type(PrimitiveType::Int32); },
                [&](bool Data::*) { out.type(PrimitiveType::Boolean); },
                [&](std::optional<std::vector<int32_t>> Data::*) { out.string(kSkinListTypeName); },
            },
            member.field);
    }
    out.int32(kLibraryId);

    // Primitive values carry no tag of their own; a reader knows their widths only from the types
    // above.
    for (const SaveMember& member : kSaveMembers) {
        std::visit(Overloaded{
                       [&](int32_t Data::*field) { out.int32(record.*field); },
                       [&](bool Data::*field) { out.byte(record.*field ? 1 : 0); },
                       [&](std::optional<std::vector<int32_t>> Data::*field) {
                           // An empty list still counts as present and gets a reference.
                           // writeSaveRecord must decide by the same test, or the reference would
                           // name an object that never comes.
                           if ((record.*field).has_value()) {
                               out.record(RecordType::MemberReference);
                               out.int32(kListId);
                           } else {
                               out.record(RecordType::ObjectNull);
                           }
                       },
                   },
                   member.field);
    }
}

void writeSkinList(StreamWriter& out, const std::vector<int32_t>& skins) {
    // Checked before the cast, since the stream holds the count as a signed 32-bit number.
    if (skins.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("skin list too long for the save stream");
    }
    const auto count = static_cast<int32_t>(skins.size());

    out.record(RecordType::SystemClassWithMembersAndTypes);
    out.int32(kListId);
    out.string(kSkinListTypeName);
    out.int32(3);
    out.string(kListItemsMember);
    out.string(kListSizeMember);
    out.string(kListVersionMember);
    out.type(BinaryType::PrimitiveArray);
    out.type(BinaryType::Primitive);
    out.type(BinaryType::Primitive);
    out.type(PrimitiveType::Int32);
    out.type(PrimitiveType::Int32);
    out.type(PrimitiveType::Int32);
    // The values follow in the order of the names above: items, size, version.
    out.record(RecordType::MemberReference);
    out.int32(kItemsId);
    out.int32(count);
    out.int32(count);  // change counter: one per skin added, as for a list filled by Add

    // Elements follow the type byte bare, so two skins take exactly eight bytes after it.
    out.record(RecordType::ArraySinglePrimitive);
    out.int32(kItemsId);
    out.int32(count);
    out.type(PrimitiveType::Int32);
    for (const int32_t skin : skins) out.int32(skin);
}

}  // namespace

std::vector<uint8_t> writeSaveRecord(const Data& record) {
    StreamWriter out;
    out.record(RecordType::SerializedStreamHeader);
    // Must be the id that writeDataClass gives its record.
    out.int32(kDataId);  // root
    out.int32(-1);       // header id
    out.int32(1);        // major version
    out.int32(0);        // minor version

    out.record(RecordType::BinaryLibrary);
    out.int32(kLibraryId);
    out.string(kLibraryName);

    writeDataClass(out, record);
    if (record.skins) writeSkinList(out, *record.skins);

    out.record(RecordType::MessageEnd);
    return out.take();
}

}  // namespace ruzar
