/*
 * Turns a parsed save stream into a Data record, matching the root class's members by name against
 * kSaveMembers. Reading runs in two stages: parseStream checks the bytes and resolves ids, then
 * SaveRecordMapper checks that the objects have the expected shape and copies their values. The
 * mapping works on a copy of the caller's record, which replaces the original once everything has
 * succeeded. A mismatch is thrown as an NrbfError carrying the offset of the offending object or
 * value.
 */
#include "game/save/nrbf_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/save/nrbf_save_layout.h"
#include "game/save/nrbf_stream.h"

namespace ruzar {
namespace {

using namespace nrbf;

// Maps the parsed stream's root object onto `Data`. The stream has already checked that every
// referenced id exists; only the shape of the objects is checked here.
class SaveRecordMapper {
  public:
    // Keeps a reference, so the stream must outlive the mapper.
    explicit SaveRecordMapper(const Stream& stream) : stream_(stream) {}

    void apply(Data& record) const {
        const Object& root = stream_.objects.at(stream_.rootId);
        if (root.kind != Object::Kind::Class) {
            fail(root.offset, "root object is " + describe(root) + ", expected class 'Data'");
        }
        const ClassLayout& layout = stream_.layouts[root.layout];
        if (layout.name != kDataClassName) {
            fail(root.offset, "root object is " + quotedName(layout.name) + ", expected 'Data'");
        }
        // One flag per entry of kSaveMembers, at the same index, to catch a class that lists a
        // name twice; otherwise the later value would silently win.
        std::array<bool, kSaveMembers.size()> seen{};
        for (size_t i = 0; i < layout.memberNames.size(); ++i) {
            // std::find_if rather than ranges::find: the web build's libc++ has no ranges::find.
            const auto member =
                std::find_if(kSaveMembers.begin(), kSaveMembers.end(),
                             [&](const SaveMember& m) { return m.name == layout.memberNames[i]; });
            if (member == kSaveMembers.end()) continue;  // not a member this game knows
            const std::string what = "member " + quotedName(member->name);
            bool& wasSeen = seen[member - kSaveMembers.begin()];
            if (wasSeen) fail(root.offset, "class 'Data' holds " + what + " twice");
            wasSeen = true;

            // Names and values run in parallel: the parser stores one value per member name of the
            // layout, so index i fits both.
            const Value& value = root.values[i];
            // The field's pointer type picks the lambda, and with it the value type the stream
            // must hold: an int32_t field demands an Int32, a bool field a Boolean.
            std::visit(Overloaded{
                           [&](int32_t Data::*field) { record.*field = int32(value, what); },
                           [&](bool Data::*field) { record.*field = boolean(value, what); },
                           [&](std::optional<std::vector<int32_t>> Data::*field) {
                               // A null list leaves the caller's list, as a missing one does.
                               if (value.kind != Value::Kind::Null) {
                                   // A list of size 0 still replaces the caller's list, with an
                                   // empty one.
                                   record.*field = skinList(value, what);
                               }
                           },
                       },
                       member->field);
        }
    }

  private:
    [[noreturn]] static void fail(size_t offset, const std::string& problem) {
        throw NrbfError(offset, problem);
    }

    // Wording for error messages. An array without an elementType is one whose elements are
    // records, hence "objects".
    std::string describe(const Object& object) const {
        switch (object.kind) {
            case Object::Kind::Class:
                return "class " + quotedName(stream_.layouts[object.layout].name);
            case Object::Kind::String:
                return "a string";
            case Object::Kind::Array:
                return std::string(object.oneDimensional ? "an array of "
                                                         : "a multi-dimensional array of ") +
                       (object.elementType ? primitiveName(*object.elementType) : "objects");
        }
        return "an object";
    }

    std::string describe(const Value& value) const {
        switch (value.kind) {
            case Value::Kind::Null:
                return "null";
            case Value::Kind::Primitive: {
                const std::string name = primitiveName(value.primitive);
                // Picks the article by the first letter: "an Int32", but "a Boolean".
                return (name.find_first_of("AEIOU") == 0 ? "an " : "a ") + name;
            }
            case Value::Kind::Reference:
                return "a reference to " + describe(stream_.objects.at(value.objectId));
        }
        return "a value";
    }

    // Accepts an exact Int32 and converts nothing: an Int16 or Int64 is an error even if its
    // number would fit. The parser keeps no number for those types.
    int32_t int32(const Value& value, const std::string& what) const {
        if (value.kind != Value::Kind::Primitive || value.primitive != PrimitiveType::Int32) {
            fail(value.offset, what + " is " + describe(value) + ", expected an Int32");
        }
        return value.number;
    }

    bool boolean(const Value& value, const std::string& what) const {
        if (value.kind != Value::Kind::Primitive || value.primitive != PrimitiveType::Boolean) {
            fail(value.offset, what + " is " + describe(value) + ", expected a Boolean");
        }
        return value.number != 0;
    }

    // Finds a member's value by name, or returns nullptr if the class has no such member. The
    // object must be of kind Class, since its layout index is used unchecked.
    const Value* member(const Object& object, std::string_view name) const {
        const std::vector<std::string>& names = stream_.layouts[object.layout].memberNames;
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? nullptr : &object.values[found - names.begin()];
    }

    // The list's first `_size` entries of `_items`; its `_version` means nothing once loaded.
    std::vector<int32_t> skinList(const Value& value, const std::string& what) const {
        const std::string expected = ", expected a list of Int32";
        if (value.kind != Value::Kind::Reference) {
            fail(value.offset, what + " is " + describe(value) + expected);
        }
        const Object& list = stream_.objects.at(value.objectId);
        // The class name is not compared: a class with both members passes as a list, and its
        // items and size are checked below.
        const Value* items =
            list.kind == Object::Kind::Class ? member(list, kListItemsMember) : nullptr;
        const Value* size =
            list.kind == Object::Kind::Class ? member(list, kListSizeMember) : nullptr;
        if (items == nullptr || size == nullptr) {
            fail(value.offset, what + " is " + describe(value) + expected);
        }

        const int32_t count = int32(*size, "the skin list's size");
        if (count < 0)
            fail(size->offset, "the skin list's size " + std::to_string(count) + " is negative");
        const Object* array =
            items->kind == Value::Kind::Reference ? &stream_.objects.at(items->objectId) : nullptr;
        // Tested left to right, so the null check must come first. An array of records has an
        // empty elementType, which compares unequal to Int32 and is refused here too.
        if (array == nullptr || array->kind != Object::Kind::Array || !array->oneDimensional ||
            array->elementType != PrimitiveType::Int32) {
            fail(items->offset,
                 "the skin list's items are " + describe(*items) + ", expected an Int32 array");
        }
        // The array may be longer than the list, as its length is the list's capacity: items 0, 3,
        // 0, 0 with size 2 give the skins 0 and 3. A larger size would read past the array's end.
        if (count > array->length) {
            fail(size->offset, "the skin list's size " + std::to_string(count) +
                                   " exceeds its array's length " + std::to_string(array->length));
        }
        return {array->int32Elements.begin(), array->int32Elements.begin() + count};
    }

    const Stream& stream_;
};

}  // namespace

void readSaveRecordInto(std::span<const uint8_t> bytes, Data& record) {
    const Stream stream = parseStream(bytes);
    // Members are written one by one, so a bad value may turn up after others are stored. Working
    // on a copy keeps the caller's record whole in that case.
    Data result = record;
    SaveRecordMapper(stream).apply(result);
    record = std::move(result);
}

// Members the stream lacks keep the values of a default-constructed Data.
Data readSaveRecord(std::span<const uint8_t> bytes) {
    Data record;
    readSaveRecordInto(bytes, record);
    return record;
}

}  // namespace ruzar
