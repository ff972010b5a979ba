#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/save/nrbf_records.h"

namespace ruzar::nrbf {

// A stream parsed into its objects, with references left as ids: the records may come in any
// order, so they are resolved only once the whole stream has been read.

struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  ///< For Primitive and PrimitiveArray.
};

// Member names and types of a class record; ClassWithId records reuse it by object id.
struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  ///< Empty when the record has no types: each value
                                          ///< is then a record of its own.
};

// A class member's value.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;  ///< For Primitive.
    int32_t number = 0;    ///< An Int32, or a Boolean as 0 or 1; other primitives are not kept.
    int32_t objectId = 0;  ///< For Reference.
    size_t offset = 0;     ///< Where the value starts in the stream.
};

struct Object {
    enum class Kind : uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    size_t offset = 0;  ///< Where its record starts.

    // Class
    size_t layout = 0;          ///< Index into Stream::layouts.
    std::vector<Value> values;  ///< One per member, in layout order.

    // Array
    int64_t length = 0;
    bool oneDimensional = true;                ///< Rank 1, lower bound 0.
    std::optional<PrimitiveType> elementType;  ///< Set when the elements are inline primitives.
    std::vector<int32_t> int32Elements;        ///< The elements of an Int32 array; other
                                               ///< elements are checked and skipped.
};

struct Stream {
    int32_t rootId = 0;
    std::vector<ClassLayout> layouts;
    std::unordered_map<int32_t, Object> objects;
};

// Parses a whole stream up to its message end. Throws NrbfError on anything that is not a
// well-formed stream: truncation, unknown records, counts the remaining bytes cannot hold,
// duplicate ids, references to ids that never come, nesting deeper than a save can need.
Stream parseStream(std::span<const uint8_t> bytes);

}  // namespace ruzar::nrbf
