#pragma once

#include <cstring>
#include <map>
#include <vector>

#include "platform/nrbf/Records.h"

namespace Nrbf {

/// An index of the records of one graph; it points into the bytes, which must outlive it.
///
/// Parsing trusts nothing: it does not recurse, it makes no object of any class the stream names, and the
/// memory it takes is bounded by a small multiple of the bytes it was given.
class ParsedGraph {
public:
    enum class Kind : std::uint8_t { Null, Primitive, Reference, String, Class, Array, PrimitiveArray };

    /// A member of a class or an element of an array.
    struct Value {
        Kind kind = Kind::Null;  ///< Null, Primitive or Reference.
        PrimitiveType primitive = PrimitiveType::None;
        std::uint32_t at = 0;  ///< Byte offset of a primitive, or id of the object referred to.
    };

    struct Object {
        Kind kind = Kind::Null;  ///< String, Class, Array or PrimitiveArray.
        PrimitiveType primitive = PrimitiveType::None;
        std::uint32_t first = 0;   ///< Its first value, or the byte offset of its characters or primitives.
        std::uint32_t count = 0;   ///< Members, elements or bytes of text.
        std::uint32_t layout = 0;  ///< For a class, which `Layout` it has.
    };

    struct Layout {
        std::string_view className;
        std::vector<std::string_view> memberNames;
        std::vector<PrimitiveType> memberPrimitives;  ///< None where the member is a record.
    };

    /// Parses the graph at the front of `bytes`; throws `Error` unless it is whole and well-formed.
    explicit ParsedGraph(std::string_view bytes);

    std::size_t ByteCount() const { return position; }
    const std::vector<Object>& Objects() const { return objects; }
    Value Root() const { return root; }

    /// The object a value refers to; throws when it refers to none.
    const Object& ObjectOf(Value value) const;
    std::size_t IndexOf(const Object& object) const { return static_cast<std::size_t>(&object - objects.data()); }
    const Layout& LayoutOf(const Object& object) const { return layouts[object.layout]; }
    std::string_view TextOf(const Object& string) const { return bytes.substr(string.first, string.count); }
    Value ValueOf(const Object& object, std::size_t index) const;

    template <class T>
    T NumberAt(std::size_t offset) const {
        T number;
        std::memcpy(&number, bytes.data() + offset, sizeof number);
        return number;
    }

private:
    /// A class or array whose values are still being read.
    struct OpenObject {
        Object object;
        std::uint32_t valuesRead = 0;
    };

    std::uint32_t Advance(std::size_t byteCount);
    template <class T>
    T Take();
    std::uint32_t TakeCount();
    std::string_view TakeText();
    Value TakePrimitive(PrimitiveType type);

    void ParseHeader();
    void ParseNextValue();
    void ParseNulls(std::size_t count);
    Value ParseObject(RecordType record);
    Object ParseObjectBody(RecordType record);
    std::uint32_t ParseLayout(RecordType record);
    PrimitiveType ParseMemberType(BinaryType type);
    Object Open(Kind kind, std::size_t valueCount, std::uint32_t layout);
    void Register(std::uint32_t id, const Object& object);

    std::string_view bytes;
    std::size_t position = 0;
    Value root;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<Layout> layouts;
    std::vector<OpenObject> openObjects;

    /// Place in `objects` plus one, by id. Ids too large for the stream's size go into the map.
    std::vector<std::uint32_t> placeOfId;
    std::map<std::uint32_t, std::uint32_t> placeOfLargeId;
};

}  // namespace Nrbf
