/*
 * Builds serialization streams for the tests by appending bytes to one buffer, with calls that
 * chain. Small writers for bytes, integers and strings make up the larger ones for whole records.
 * Nothing checks that ids, counts or order make sense, so tests can write broken streams on
 * purpose, and the caller must keep valid ones in order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/nrbf_records.h"

namespace ruzar::test {

// Writes streams record by record, for the records and orders our writer never uses.
class StreamBuilder {
  public:
    using RecordType = nrbf::RecordType;
    using BinaryType = nrbf::BinaryType;
    using PrimitiveType = nrbf::PrimitiveType;

    StreamBuilder& byte(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    StreamBuilder& int32(int32_t value) {
        // Low byte first: 300 becomes 2c 01 00 00. The unsigned cast makes -1 come out as four ff
        // bytes.
        for (int i = 0; i < 4; ++i)
            byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    StreamBuilder& string(std::string_view text) {
        // From 128 on, the high bit would tell the reader that another length byte follows.
        byte(static_cast<uint8_t>(text.size()));  // the tests' names stay under 128 bytes
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& record(RecordType type) { return byte(static_cast<uint8_t>(type)); }
    StreamBuilder& type(BinaryType type) { return byte(static_cast<uint8_t>(type)); }
    StreamBuilder& type(PrimitiveType type) { return byte(static_cast<uint8_t>(type)); }

    StreamBuilder& header(int32_t rootId) {
        // After the root id come a header id of -1 and version 1.0, 17 bytes in all.
        return record(RecordType::SerializedStreamHeader).int32(rootId).int32(-1).int32(1).int32(0);
    }
    StreamBuilder& library(int32_t id, std::string_view name) {
        return record(RecordType::BinaryLibrary).int32(id).string(name);
    }
    // Object id, class name, member count and names: the start of records 2 to 5.
    StreamBuilder& classInfo(RecordType type, int32_t id, std::string_view name,
                             const std::vector<std::string>& members) {
        // Member types and the library id are left to the caller, as not all class records have
        // them.
        record(type).int32(id).string(name).int32(static_cast<int32_t>(members.size()));
        for (const std::string& member : members) string(member);
        return *this;
    }
    StreamBuilder& typedInt32(int32_t value) {
        return record(RecordType::MemberPrimitiveTyped).type(PrimitiveType::Int32).int32(value);
    }
    StreamBuilder& typedBool(bool value) {
        return record(RecordType::MemberPrimitiveTyped).type(PrimitiveType::Boolean).byte(value);
    }
    StreamBuilder& reference(int32_t id) { return record(RecordType::MemberReference).int32(id); }
    StreamBuilder& int32Array(int32_t id, const std::vector<int32_t>& values) {
        // The element count comes before the element type, and the values follow without records
        // of their own.
        record(RecordType::ArraySinglePrimitive)
            .int32(id)
            .int32(static_cast<int32_t>(values.size()));
        type(PrimitiveType::Int32);
        for (const int32_t value : values) int32(value);
        return *this;
    }
    StreamBuilder& end() { return record(RecordType::MessageEnd); }

    // The reference is into the builder, so a chain begun on a temporary must copy it within the
    // same statement.
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// Same order as Data's fields, so a test can write values in the order of its expected record.
inline const std::vector<std::string> kDataMembers = {
    "i_level",        "i_best",        "i_money", "index",        "max",
    "i_selectedSkin", "bl_setVibrate", "skins",   "pushnotstart", "accept"};

inline const std::vector<std::string> kListMembers = {"_items", "_size", "_version"};

}  // namespace ruzar::test
