#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The vocabulary of MS-NRBF that writer and reader share: the codes of records, member types and
/// primitives, with the numbers the published format gives them.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

/// The one failure of reading or writing a graph. Its message says what was wrong, in English.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  ///< Not a code of the format: marks what is not a primitive.
    Boolean = 1,
    Byte = 2,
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
};

inline constexpr std::int32_t FORMAT_MAJOR_VERSION = 1;
inline constexpr std::int32_t FORMAT_MINOR_VERSION = 0;

/// A primitive that is a graph of its own is boxed: a system class with this one member.
inline constexpr std::string_view BOXED_MEMBER = "m_value";

struct PrimitiveInfo {
    std::size_t size;            ///< Bytes in the stream.
    std::string_view boxedName;  ///< The system class that boxes it.
};

/// Throws `Error` for a code that is not listed above.
PrimitiveInfo InfoOf(PrimitiveType type);

}  // namespace Nrbf
