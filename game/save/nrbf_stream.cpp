/*
 * Parses a .NET binary serialization stream into objects by id, the class layouts they share and
 * the id of the root. After the header, the parser loops over top-level records until the message
 * end; an object record goes through readObject, and its members or elements come back through
 * readValueRecord, which may call readObject again for nested objects. All readers advance one
 * shared cursor, so a record must be consumed to its exact end or the next type byte is read from
 * the wrong place. References may point forward, so they are collected on the way and checked once
 * the message has ended.
 */
#include "game/save/nrbf_stream.h"

#include <limits>
#include <unordered_set>
#include <utility>

#include "game/save/nrbf_cursor.h"
#include "game/save/nrbf_error.h"

namespace ruzar::nrbf {
namespace {

// A save holds a class, a list and its array; nothing legitimate nests much deeper, and the
// bound keeps a hostile stream from exhausting the stack.
constexpr int kMaxNesting = 32;

// Bound on an array's total element count across its dimensions. It also keeps the running product
// in readBinaryArray within 64 bits.
constexpr int32_t kMaxElements = std::numeric_limits<int32_t>::max();

// Names a record for error messages and for ByteCursor::Scope. The scope stores the bare pointer,
// so the results must be string literals or otherwise outlive it.
const char* describe(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "the stream header";
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return "a class record";
        case RecordType::BinaryObjectString:
            return "a string record";
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return "an array record";
        case RecordType::MemberPrimitiveTyped:
            return "a typed primitive value";
        case RecordType::MemberReference:
            return "a member reference";
        case RecordType::ObjectNull:
            return "a null";
        case RecordType::MessageEnd:
            return "the message end";
        case RecordType::BinaryLibrary:
            return "a library record";
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            return "a run of nulls";
    }
    return "a record";
}

// Bytes a primitive takes at the least; Char and Decimal vary in length.
size_t minimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Exact for Boolean, Byte and SByte, and the lower bound for Char and Decimal.
        // readPrimitive skips by this size in its default case, so a type of another fixed size
        // needs its own case here.
        default:
            return 1;
    }
}

// Takes 64 bits so that ids, lengths and single bytes can all be passed; a byte prints as its
// number, not as a character.
std::string str(int64_t number) {
    return std::to_string(number);
}

// A value record read among member values or array elements. Runs of nulls stand for `count`
// consecutive nulls.
struct ValueRecord {
    Value value;
    // Stays 1 for a record that fills a single slot; only runs of nulls change it.
    int32_t count = 1;
};

// Tells readValueRecord whether a run of nulls is allowed: it can fill several array slots, but a
// class member takes exactly one value.
enum class Context { Member, ArrayElement };

// Good for one parse: parse() moves the finished stream out, and an exception leaves depth_ and
// the cursor wherever they stood.
class Parser {
  public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    // Reads up to the message end and ignores bytes after it. A stream that stops without that
    // record fails in the cursor when the next type byte is read.
    Stream parse() {
        readHeader();
        for (;;) {
            // Taken before the type byte, so errors and Object::offset point at the start of the
            // record.
            const size_t start = in_.offset();
            const RecordType type = readRecordType();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                readLibrary();
            } else if (isObjectRecord(type)) {
                readObject(type, start);
            } else {
                fail(start, std::string(describe(type)) + " cannot stand outside an object");
            }
        }
        // Checked only now because a member may refer to an object that is written later in the
        // stream. Users of the result can therefore look up a referenced id without testing for
        // it.
        for (const auto& [id, offset] : references_) {
            if (!stream_.objects.contains(id)) {
                fail(offset, "reference to object " + str(id) + ", which the stream never defines");
            }
        }
        if (!stream_.objects.contains(stream_.rootId)) {
            fail(kRootIdOffset, "root object " + str(stream_.rootId) + " is never defined");
        }
        // A member is not moved implicitly on return; without std::move the whole stream would be
        // copied.
        return std::move(stream_);
    }

  private:
    // The root id follows the header's single type byte. Its absence shows only at the end of the
    // parse, when the cursor has long moved on.
    static constexpr size_t kRootIdOffset = 1;

    [[noreturn]] static void fail(size_t offset, const std::string& problem) {
        throw NrbfError(offset, problem);
    }

    // Must agree with the default branch of readValueRecord, which sends the same record types to
    // readObject.
    static bool isObjectRecord(RecordType type) {
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    RecordType readRecordType() {
        const size_t start = in_.offset();
        const uint8_t type = in_.readByte();
        // The record types fill 0 to 17 without a gap, so one upper bound is enough to make the
        // cast valid.
        if (type > static_cast<uint8_t>(RecordType::ArraySingleString)) {
            fail(start, "unknown record type " + str(type));
        }
        return static_cast<RecordType>(type);
    }

    // Returns only types whose values readPrimitive can read inline. Null and String are known
    // types but have no such form, so they get a message of their own.
    PrimitiveType readPrimitiveType() {
        const size_t start = in_.offset();
        const uint8_t type = in_.readByte();
        if (type == static_cast<uint8_t>(PrimitiveType::Null) ||
            type == static_cast<uint8_t>(PrimitiveType::String)) {
            fail(start, "primitive type " + str(type) + " has no inline value");
        }
        // 4 is a gap in the enumeration, so the range check alone would let it through.
        if (type < static_cast<uint8_t>(PrimitiveType::Boolean) || type == 4 ||
            type > static_cast<uint8_t>(PrimitiveType::String)) {
            fail(start, "unknown primitive type " + str(type));
        }
        return static_cast<PrimitiveType>(type);
    }

    BinaryType readBinaryType() {
        const size_t start = in_.offset();
        const uint8_t type = in_.readByte();
        if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            fail(start, "unknown member type " + str(type));
        }
        return static_cast<BinaryType>(type);
    }

    // The extra information that follows the member types, for one member.
    MemberType readTypeInfo(BinaryType binaryType) {
        // The primitive type is filled in for the two kinds that carry one. The names and library
        // ids of the others are read just to move the cursor past them.
        MemberType type{binaryType};
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = readPrimitiveType();
                break;
            case BinaryType::SystemClass:
                in_.readString();  // class name: values carry their own records
                break;
            case BinaryType::Class:
                in_.readString();
                in_.readInt32();  // library id
                break;
            default:
                break;
        }
        return type;
    }

    // Fails unless `needed` bytes are left: a count or length read from the stream must fit in
    // the rest of it before anything is reserved for it.
    void requireRoom(size_t offset, uint64_t needed, const std::string& what) const {
        // Compares with what is left at the cursor, not at `offset`, which serves the message
        // alone. Call it after reading the count and before reading what the count describes.
        if (needed <= in_.remaining()) return;
        fail(offset, what + " needs at least " + std::to_string(needed) + " bytes, " +
                         std::to_string(in_.remaining()) + " left");
    }

    // Reads a count or length that is never negative, so callers can convert it to an unsigned
    // size without wrapping.
    int32_t readLength(const char* what) {
        const size_t start = in_.offset();
        const int32_t length = in_.readInt32();
        if (length < 0) fail(start, std::string(what) + " " + str(length) + " is negative");
        return length;
    }

    void readHeader() {
        ByteCursor::Scope scope(in_, describe(RecordType::SerializedStreamHeader));
        // Read as a raw byte rather than through readRecordType, so that a file of another kind is
        // reported as lacking the header, not as holding an unknown record type.
        const uint8_t type = in_.readByte();
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            fail(0, "stream does not start with a serialization header (record type " + str(type) +
                        ")");
        }
        stream_.rootId = in_.readInt32();
        in_.readInt32();  // header id: only remoting gives it a meaning
        const size_t versionAt = in_.offset();
        const int32_t major = in_.readInt32();
        const int32_t minor = in_.readInt32();
        // Checked before any record is read, as the layout of the records depends on the version.
        if (major != 1 || minor != 0) {
            fail(versionAt, "format version " + str(major) + "." + str(minor) +
                                " is not supported (expected 1.0)");
        }
    }

    void readLibrary() {
        ByteCursor::Scope scope(in_, describe(RecordType::BinaryLibrary));
        const size_t idAt = in_.offset();
        const int32_t id = in_.readInt32();
        in_.readString();  // the library's name: any assembly may define the save class
        // insert reports whether the id was new. The ids are kept so that readLayout can check the
        // library a class names.
        if (!libraries_.insert(id).second)
            fail(idAt, "library id " + str(id) + " is defined twice");
    }

    // Registers an object before its contents are read, so a nested object that repeats its id is
    // caught. The kind and start offset are set here; the caller fills in the rest.
    Object& addObject(int32_t id, Object::Kind kind, size_t start) {
        if (id == 0) fail(start, "object id 0 is not allowed");
        const auto [it, added] = stream_.objects.try_emplace(id);
        if (!added) fail(start, "object id " + str(id) + " is defined twice");
        it->second.kind = kind;
        it->second.offset = start;
        return it->second;  // stays valid: the map's nodes do not move
    }

    // Reads an object record whose type byte at `start` has been read; returns the object's id.
    int32_t readObject(RecordType type, size_t start) {
        // The outermost object enters at depth 0, so 32 levels are accepted and the 33rd fails.
        // The check comes before the increment and before the recursion.
        if (depth_ == kMaxNesting) {
            fail(start, "objects nested more than " + str(kMaxNesting) + " levels deep");
        }
        ++depth_;
        // Lives until the function returns; a nested object names its own part and then restores
        // this one.
        ByteCursor::Scope scope(in_, describe(type));
        int32_t id = 0;
        switch (type) {
            case RecordType::BinaryObjectString:
                id = in_.readInt32();
                // The text is dropped: a string is recorded as an object so that references to it
                // resolve, but no save member reads one.
                in_.readString();
                addObject(id, Object::Kind::String, start);
                break;
            case RecordType::BinaryArray:
                id = readBinaryArray(start);
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                id = readSingleArray(type, start);
                break;
            // Leaves the class records, since both callers pass object record types only.
            default:
                id = readClass(type, start);
                break;
        }
        --depth_;
        return id;
    }

    int32_t readClass(RecordType type, size_t start) {
        const int32_t id = in_.readInt32();
        size_t layout = 0;
        // Such a record holds its own id and the id of an earlier object, and no names or types.
        // If object 3 brought a layout, object 7 can name 3 and go straight on to its values.
        if (type == RecordType::ClassWithId) {
            const size_t metadataAt = in_.offset();
            const int32_t metadataId = in_.readInt32();
            const auto found = layoutByObjectId_.find(metadataId);
            if (found == layoutByObjectId_.end()) {
                fail(metadataAt, "class record reuses the members of object " + str(metadataId) +
                                     ", which no earlier class record defines");
            }
            layout = found->second;
        } else {
            layout = readLayout(type);
            // Registered before the values are read, so an object nested in this one can reuse its
            // layout. Objects that themselves reuse a layout are not entered, so a later record
            // must name the one that defined it.
            layoutByObjectId_.emplace(id, layout);
        }
        Object& object = addObject(id, Object::Kind::Class, start);
        object.layout = layout;
        readClassValues(object);
        return id;
    }

    // Reads name, member names, member types if the record has them, and library id if it has one,
    // in the order they stand in the stream. Returns an index rather than a reference, because the
    // vector of layouts may grow and move.
    size_t readLayout(RecordType type) {
        ClassLayout layout;
        layout.name = in_.readString();
        const size_t countAt = in_.offset();
        const int32_t memberCount = readLength("member count");
        requireRoom(countAt, memberCount, "member count " + str(memberCount));  // a byte per name
        layout.memberNames.reserve(memberCount);
        for (int32_t i = 0; i < memberCount; ++i) layout.memberNames.push_back(in_.readString());

        if (type == RecordType::SystemClassWithMembersAndTypes ||
            type == RecordType::ClassWithMembersAndTypes) {
            // All type bytes come first, then the extra information of all members, hence two
            // passes. A String member and an Int32 member are stored as 1, 0 and then 8: the
            // String adds nothing, the Primitive adds its type.
            std::vector<BinaryType> binaryTypes;
            binaryTypes.reserve(memberCount);
            for (int32_t i = 0; i < memberCount; ++i) binaryTypes.push_back(readBinaryType());
            layout.memberTypes.reserve(memberCount);
            for (const BinaryType binaryType : binaryTypes) {
                layout.memberTypes.push_back(readTypeInfo(binaryType));
            }
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            const size_t libraryAt = in_.offset();
            const int32_t library = in_.readInt32();
            // Only earlier libraries count, unlike object references, which may point forward.
            if (!libraries_.contains(library)) {
                fail(libraryAt, "class " + quotedName(layout.name) + " names library " +
                                    str(library) + ", which no earlier library record defines");
            }
        }
        stream_.layouts.push_back(std::move(layout));
        return stream_.layouts.size() - 1;
    }

    // Reads one value per member name, in layout order, so that values[i] belongs to
    // memberNames[i]. The mapper relies on this.
    void readClassValues(Object& object) {
        const ClassLayout& layout = stream_.layouts[object.layout];
        const size_t memberCount = layout.memberNames.size();
        // Every value takes a byte at the least; a ClassWithId record of a few bytes must not
        // reserve for a layout that the rest of the stream cannot fill.
        requireRoom(in_.offset(), memberCount,
                    "values of class " + quotedName(layout.name) + " (" +
                        str(static_cast<int64_t>(memberCount)) + " members)");
        object.values.reserve(memberCount);
        for (size_t i = 0; i < memberCount; ++i) {
            // Looked up afresh: nested class records add layouts, which may move them.
            const std::vector<MemberType>& types = stream_.layouts[object.layout].memberTypes;
            // A member declared primitive has its bare value in the stream with no record type in
            // front. Other members, and all members of a layout without types, start with a record
            // type byte.
            if (!types.empty() && types[i].binaryType == BinaryType::Primitive) {
                object.values.push_back(readPrimitive(types[i].primitive));
            } else {
                object.values.push_back(readValueRecord(Context::Member).value);
            }
        }
    }

    // Moves past one inline value and keeps its number only for Boolean and Int32. The type is
    // kept for the others as well, so the mapper can name it when it refuses the value.
    Value readPrimitive(PrimitiveType type) {
        Value value{Value::Kind::Primitive, type};
        value.offset = in_.offset();
        switch (type) {
            case PrimitiveType::Boolean:
                // Any non-zero byte counts as true and is stored as 1.
                value.number = in_.readByte() != 0 ? 1 : 0;
                break;
            case PrimitiveType::Int32:
                value.number = in_.readInt32();
                break;
            case PrimitiveType::Char:
                skipUtf8Char();
                break;
            case PrimitiveType::Decimal:
                in_.readString();  // written as text
                break;
            default:
                in_.skip(minimumSize(type));
                break;
        }
        return value;
    }

    // The lead byte gives the length: 0xc3 lies between 0xc0 and 0xdf, so one more byte follows.
    // Following bytes are skipped without a look, while 0x80 to 0xbf and 0xf8 upwards cannot start
    // a character and fail.
    void skipUtf8Char() {
        const size_t start = in_.offset();
        const uint8_t lead = in_.readByte();
        if (lead < 0x80) return;
        if (lead >= 0xc0 && lead < 0xe0) return in_.skip(1);
        if (lead >= 0xe0 && lead < 0xf0) return in_.skip(2);
        if (lead >= 0xf0 && lead < 0xf8) return in_.skip(3);
        fail(start, "byte " + str(lead) + " does not start a UTF-8 character");
    }

    // Reads the next value for a member or an element. An object written in place is stored in the
    // stream's objects and comes back as a reference to it, so callers treat nested and referenced
    // objects alike.
    ValueRecord readValueRecord(Context context) {
        for (;;) {
            const size_t start = in_.offset();
            const RecordType type = readRecordType();
            ValueRecord record;
            record.value.offset = start;
            switch (type) {
                case RecordType::BinaryLibrary:
                    readLibrary();  // a library is announced just before its first class
                    // Goes back to the loop, not out of the switch: a library fills no slot, so
                    // the value itself is still to come.
                    continue;
                case RecordType::MemberPrimitiveTyped: {
                    ByteCursor::Scope scope(in_, describe(type));
                    record.value = readPrimitive(readPrimitiveType());
                    // readPrimitive set the offset of the bare value; the record starts earlier,
                    // at its type byte.
                    record.value.offset = start;
                    return record;
                }
                case RecordType::MemberReference: {
                    ByteCursor::Scope scope(in_, describe(type));
                    record.value.kind = Value::Kind::Reference;
                    record.value.objectId = in_.readInt32();
                    // Noted with its position for the check at the end of parse(). Objects nested
                    // in place need no entry, as they are defined by then.
                    references_.emplace_back(record.value.objectId, start);
                    return record;
                }
                case RecordType::ObjectNull:
                    return record;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (context != Context::ArrayElement) {
                        fail(start, "a run of nulls can only stand among array elements");
                    }
                    ByteCursor::Scope scope(in_, describe(type));
                    record.count = type == RecordType::ObjectNullMultiple256 ? in_.readByte()
                                                                             : in_.readInt32();
                    // A run of 0 would leave readRecordElements on the same element, and a
                    // negative one would move it back.
                    if (record.count < 1) fail(start, "run of " + str(record.count) + " nulls");
                    return record;
                }
                case RecordType::SerializedStreamHeader:
                case RecordType::MessageEnd:
                    fail(start, std::string(describe(type)) + " cannot stand inside an object");
                default:
                    record.value.kind = Value::Kind::Reference;
                    record.value.objectId = readObject(type, start);
                    return record;
            }
        }
    }

    int32_t readSingleArray(RecordType type, size_t start) {
        const int32_t id = in_.readInt32();
        const int32_t length = readLength("array length");  // elements are checked as read
        // Added before the elements, which may hold objects of their own; the reference survives
        // those additions.
        Object& array = addObject(id, Object::Kind::Array, start);
        array.length = length;
        if (type == RecordType::ArraySinglePrimitive) {
            // The element type is a byte that only the primitive form has, and it is read here,
            // just before the elements.
            readPrimitiveElements(array, readPrimitiveType());
        } else {
            readRecordElements(array);
        }
        return id;
    }

    int32_t readBinaryArray(size_t start) {
        // Single, Jagged, Rectangular, then the same three with lower bounds.
        constexpr uint8_t kFirstWithLowerBounds = 3;
        constexpr uint8_t kLastLayout = 5;

        const int32_t id = in_.readInt32();
        const size_t layoutAt = in_.offset();
        const uint8_t layout = in_.readByte();
        if (layout > kLastLayout) fail(layoutAt, "unknown array layout " + str(layout));
        const size_t rankAt = in_.offset();
        const int32_t rank = in_.readInt32();
        if (rank < 1) fail(rankAt, "array rank " + str(rank) + " is less than 1");

        int64_t elementCount = 1;
        for (int32_t i = 0; i < rank; ++i) {
            const size_t lengthAt = in_.offset();
            // Both factors are at most 2147483647, so the product fits 64 bits before it is
            // tested. Lengths 65536 and 65536 give 4294967296 and fail at the second one.
            elementCount *= readLength("array length");
            if (elementCount > kMaxElements) {
                fail(lengthAt, "array holds more than " + str(kMaxElements) + " elements");
            }
        }
        bool zeroBased = true;
        if (layout >= kFirstWithLowerBounds) {
            // The read stands before the && so that it happens for every dimension. The other way
            // round, the first non-zero bound would stop the reading and the element type would be
            // taken from a leftover bound.
            for (int32_t i = 0; i < rank; ++i) zeroBased = in_.readInt32() == 0 && zeroBased;
        }
        const MemberType elementType = readTypeInfo(readBinaryType());

        Object& array = addObject(id, Object::Kind::Array, start);
        array.length = elementCount;
        // A single dimension that starts at an index other than 0 does not count as
        // one-dimensional here, which makes the mapper refuse it as a skin array.
        array.oneDimensional = rank == 1 && zeroBased;
        if (elementType.binaryType == BinaryType::Primitive) {
            readPrimitiveElements(array, elementType.primitive);
        } else {
            readRecordElements(array);
        }
        return id;
    }

    void readPrimitiveElements(Object& array, PrimitiveType type) {
        // Checked before the reserve below: 4 Int32 values need 16 bytes. The product is formed in
        // 64 bits, where the largest length times 8 still fits.
        requireRoom(in_.offset(), static_cast<uint64_t>(array.length) * minimumSize(type),
                    "array of " + str(array.length) + " " + primitiveName(type) + " values");
        array.elementType = type;
        if (type == PrimitiveType::Int32) array.int32Elements.reserve(array.length);
        for (int64_t i = 0; i < array.length; ++i) {
            const Value element = readPrimitive(type);
            // Values of other types are read to move the cursor and then dropped.
            if (type == PrimitiveType::Int32) array.int32Elements.push_back(element.number);
        }
    }

    // Elements that are records: their objects and references count, their values are not
    // kept (a save reads only Int32 arrays).
    void readRecordElements(const Object& array) {
        for (int64_t i = 0; i < array.length;) {
            const ValueRecord record = readValueRecord(Context::ArrayElement);
            // The run must fit the slots still open. With 5 elements, a reference and a run of 3
            // nulls leave one; a further run of 2 would overrun it.
            if (record.count > array.length - i) {
                fail(record.value.offset, "run of " + str(record.count) + " nulls overruns the " +
                                              str(array.length - i) +
                                              " elements left in the array");
            }
            i += record.count;
        }
    }

    ByteCursor in_;
    Stream stream_;
    std::unordered_set<int32_t> libraries_;
    // Object id to index in stream_.layouts, for class records that brought their own layout.
    std::unordered_map<int32_t, size_t> layoutByObjectId_;
    std::vector<std::pair<int32_t, size_t>> references_;  ///< Object id, where referenced.
    // Objects now open; raised and lowered by readObject.
    int depth_ = 0;
};

}  // namespace

// Returns a stream whose root and referenced ids all exist, or throws an NrbfError. Whether the
// root is a save record is left to the caller.
Stream parseStream(std::span<const uint8_t> bytes) {
    return Parser(bytes).parse();
}

}  // namespace ruzar::nrbf
