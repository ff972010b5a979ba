#pragma once

#include <cstdint>

namespace ruzar::nrbf {

// Record kinds of the .NET binary serialization stream; each record starts with one of these
// as a byte.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,  ///< An object reusing the member layout of an earlier class record.
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,  ///< A primitive value tagged with its type.
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,  ///< A run of up to 255 nulls inside an array.
    ObjectNullMultiple = 14,     ///< A run of nulls inside an array.
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a class member or an array element is typed; some kinds carry extra type information.
enum class BinaryType : uint8_t {
    Primitive = 0,  ///< Stored inline; carries a PrimitiveType.
    String = 1,
    Object = 2,
    SystemClass = 3,  ///< Carries the class name.
    Class = 4,        ///< Carries the class name and a library id.
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,  ///< Carries the element's PrimitiveType.
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

inline const char* primitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "primitive";
}

}  // namespace ruzar::nrbf
