/*
 * Indexes one graph in a single pass, turning its bytes into flat tables of objects, values and
 * class layouts. The constructor's loop is driven by the stack `openObjects`: while a class or
 * array is on it, the next bytes are that object's next value, and otherwise they are a top-level
 * record. Bytes are consumed through `Advance`, which checks what is left, so that `position` ends
 * up as the length of the graph. Values hold ids and byte offsets instead of pointers, so a
 * reference may name an object that comes later; `ObjectOf` looks it up on demand.
 */
#include "platform/nrbf/ParsedGraph.h"

#include <algorithm>
#include <limits>

namespace Nrbf {
namespace {

/// Every value takes a byte at least, except in a run of nulls, for which this many more are allowed.
constexpr std::size_t NULL_RUN_ALLOWANCE = 4096;
// Byte offsets are kept in 32 bits, so no more of the source than this is looked at. A graph that
// is longer fails as one that ends too soon.
constexpr std::size_t GRAPH_BYTES_MAX = std::numeric_limits<std::int32_t>::max();
// Five bytes of seven bits each.
constexpr int TEXT_LENGTH_BITS_MAX = 35;

}  // namespace

ParsedGraph::ParsedGraph(std::string_view source) : bytes(source.substr(0, GRAPH_BYTES_MAX)) {
    ParseHeader();
    while (true) {
        // The values of an open object follow it directly, so they come before any further
        // top-level record. A nested object goes on top of the stack and is completed before its
        // parent continues.
        if (!openObjects.empty()) {
            ParseNextValue();
            continue;
        }
        const auto record = Take<RecordType>();
        if (record == RecordType::MessageEnd) {
            return;
        }
        ParseObject(record);
    }
}

const ParsedGraph::Object& ParsedGraph::ObjectOf(Value value) const {
    if (value.kind != Kind::Reference) {
        throw Error("an object is missing");
    }
    // Places are stored plus one, so that zero can mean a free id: if `placeOfId[5]` is 3, the
    // object is `objects[2]`.
    if (value.at < placeOfId.size() && placeOfId[value.at] != 0) {
        return objects[placeOfId[value.at] - 1];
    }
    const auto found = placeOfLargeId.find(value.at);
    if (found == placeOfLargeId.end()) {
        throw Error("a reference leads nowhere");
    }
    return objects[found->second - 1];
}

ParsedGraph::Value ParsedGraph::ValueOf(const Object& object, std::size_t index) const {
    if (object.kind != Kind::PrimitiveArray) {
        return values[object.first + index];
    }
    // Elements of a primitive array have no entries in `values`; their place is computed. Element
    // 2 of four-byte numbers that start at 100 lies at 108. The index must be below
    // `object.count`.
    const std::size_t offset = object.first + index * InfoOf(object.primitive).size;
    return {Kind::Primitive, object.primitive, static_cast<std::uint32_t>(offset)};
}

/// Steps over some bytes and answers where they start.
std::uint32_t ParsedGraph::Advance(std::size_t byteCount) {
    // Compared by subtraction, as `position + byteCount` could wrap around for a huge count, while
    // `position` never exceeds the size.
    if (byteCount > bytes.size() - position) {
        throw Error("the data ends too soon");
    }
    position += byteCount;
    return static_cast<std::uint32_t>(position - byteCount);
}

template <class T>
T ParsedGraph::Take() {
    return NumberAt<T>(Advance(sizeof(T)));
}

std::uint32_t ParsedGraph::TakeCount() {
    const auto count = Take<std::uint32_t>();
    // A first limit for one list, before anything is sized by it: with 100 bytes left, 4196 passes
    // and 4197 does not. `Open` limits the sum over all lists.
    if (count > bytes.size() - position + NULL_RUN_ALLOWANCE) {
        throw Error("a list is longer than the data");
    }
    return count;
}

std::string_view ParsedGraph::TakeText() {
    std::size_t length = 0;
    for (int shift = 0; shift < TEXT_LENGTH_BITS_MAX; shift += 7) {
        const auto byte = Take<std::uint8_t>();
        // The lowest seven bits come first. The bytes 0x96 0x01 give 22 + (1 << 7) = 150.
        length |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) {
            return bytes.substr(Advance(length), length);
        }
    }
    throw Error("a text has no valid length");
}

ParsedGraph::Value ParsedGraph::TakePrimitive(PrimitiveType type) {
    return {Kind::Primitive, type, Advance(InfoOf(type).size)};
}

void ParsedGraph::ParseHeader() {
    if (Take<RecordType>() != RecordType::SerializedStreamHeader) {
        throw Error("unknown file format");
    }
    // Only noted here, since the object with this id is yet to be parsed.
    root = {.kind = Kind::Reference, .at = Take<std::uint32_t>()};
    Advance(sizeof(std::int32_t));  // The id of the header array, which only remote calls have.
    if (Take<std::int32_t>() != FORMAT_MAJOR_VERSION || Take<std::int32_t>() != FORMAT_MINOR_VERSION) {
        throw Error("unknown file format");
    }
}

void ParsedGraph::ParseNextValue() {
    OpenObject& open = openObjects.back();
    // A full object is closed on the round after its last value, which also covers classes and
    // arrays that have no values at all.
    if (open.valuesRead == open.object.count) {
        openObjects.pop_back();
        return;
    }
    // Kept as an index, for `ParseObject` may grow both `values` and `openObjects`. After that
    // call neither a reference into `values` nor `open` can be relied on.
    const std::size_t slot = open.object.first + open.valuesRead;
    // A primitive member is stored bare, without a record type in front. Array elements and all
    // other members begin with one.
    if (open.object.kind == Kind::Class) {
        const PrimitiveType type = LayoutOf(open.object).memberPrimitives[open.valuesRead];
        if (type != PrimitiveType::None) {
            ++open.valuesRead;
            values[slot] = TakePrimitive(type);
            return;
        }
    }

    Value value;
    switch (const auto record = Take<RecordType>()) {
        case RecordType::ObjectNull:
            ParseNulls(1);
            return;
        case RecordType::ObjectNullMultiple256:
            ParseNulls(Take<std::uint8_t>());
            return;
        case RecordType::ObjectNullMultiple:
            ParseNulls(Take<std::uint32_t>());
            return;
        // A library may stand between two values but is none itself, so `valuesRead` stays and the
        // same slot is tried again.
        case RecordType::BinaryLibrary:
            ParseObject(record);
            return;
        case RecordType::MemberPrimitiveTyped:
            ++open.valuesRead;
            value = TakePrimitive(Take<PrimitiveType>());
            break;
        case RecordType::MemberReference:
            ++open.valuesRead;
            value = {.kind = Kind::Reference, .at = Take<std::uint32_t>()};
            break;
        default:
            ++open.valuesRead;  // First, for a nested object takes this one's place as the innermost.
            value = ParseObject(record);
    }
    values[slot] = value;
}

void ParsedGraph::ParseNulls(std::size_t count) {
    OpenObject& open = openObjects.back();
    if (count > open.object.count - open.valuesRead) {
        throw Error("more empty values than places");
    }
    // Counting is enough, because `Open` has already made every value a null. With 5 places and 2
    // of them read, a run of 3 fits and a run of 4 is refused.
    open.valuesRead += static_cast<std::uint32_t>(count);
}

/// A record that begins with an id. A library is one too, but only a name, and nothing here needs it.
ParsedGraph::Value ParsedGraph::ParseObject(RecordType record) {
    const auto id = Take<std::uint32_t>();
    if (record == RecordType::BinaryLibrary) {
        TakeText();
        return {};
    }
    // The body is parsed only up to its values, which the constructor's loop reads later, when the
    // id is already registered. An object that names itself as its model is refused, as its id is
    // still unknown at that point.
    Register(id, ParseObjectBody(record));
    return {.kind = Kind::Reference, .at = id};
}

ParsedGraph::Object ParsedGraph::ParseObjectBody(RecordType record) {
    switch (record) {
        case RecordType::BinaryObjectString: {
            const std::size_t length = TakeText().size();
            // `position` is now just behind the text, so its characters start `length` bytes
            // earlier.
            return {.kind = Kind::String,
                    .first = static_cast<std::uint32_t>(position - length),
                    .count = static_cast<std::uint32_t>(length)};
        }
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes: {
            const std::uint32_t layout = ParseLayout(record);
            return Open(Kind::Class, layouts[layout].memberNames.size(), layout);
        }
        case RecordType::ClassWithId: {
            // The model must come earlier in the stream. Only its member count and layout are
            // taken, so all objects of this kind share one `Layout`.
            const Object& model = ObjectOf({.kind = Kind::Reference, .at = Take<std::uint32_t>()});
            if (model.kind != Kind::Class) {
                throw Error("an object has no class");
            }
            return Open(Kind::Class, model.count, model.layout);
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return Open(Kind::Array, TakeCount(), 0);
        case RecordType::ArraySinglePrimitive: {
            const std::uint32_t count = TakeCount();
            const auto type = Take<PrimitiveType>();
            // Passed over in one step and never opened: ten numbers of four bytes advance by 40.
            return {Kind::PrimitiveArray, type, Advance(count * InfoOf(type).size), count};
        }
        default:
            throw Error("unknown kind of record");
    }
}

std::uint32_t ParsedGraph::ParseLayout(RecordType record) {
    Layout layout;
    layout.className = TakeText();
    const std::uint32_t memberCount = TakeCount();
    for (std::uint32_t member = 0; member < memberCount; ++member) {
        layout.memberNames.push_back(TakeText());
    }
    // The type codes stand together, one byte each, and the details of all members follow them.
    // With three members and codes at 200 to 202, `position` moves on to 203, from where
    // `ParseMemberType` takes the details while the loop reads the codes behind it.
    const std::uint32_t types = Advance(memberCount);
    for (std::uint32_t member = 0; member < memberCount; ++member) {
        layout.memberPrimitives.push_back(ParseMemberType(NumberAt<BinaryType>(types + member)));
    }
    if (record == RecordType::ClassWithMembersAndTypes) {
        Advance(sizeof(std::int32_t));  // Library id.
    }
    layouts.push_back(std::move(layout));
    return static_cast<std::uint32_t>(layouts.size() - 1);
}

/// Takes the details that follow a member's type, and answers the primitive it is stored as, if any.
PrimitiveType ParsedGraph::ParseMemberType(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive: {
            const auto primitive = Take<PrimitiveType>();
            InfoOf(primitive);  // Refuses an unknown code.
            return primitive;
        }
        case BinaryType::PrimitiveArray:
            Advance(sizeof(PrimitiveType));
            return PrimitiveType::None;
        case BinaryType::SystemClass:
            TakeText();
            return PrimitiveType::None;
        case BinaryType::Class:
            TakeText();
            Advance(sizeof(std::int32_t));  // Library id.
            return PrimitiveType::None;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return PrimitiveType::None;
    }
    // Reached by a code that no case names, since the byte comes unchecked from the data.
    throw Error("unknown kind of member");
}

ParsedGraph::Object ParsedGraph::Open(Kind kind, std::size_t valueCount, std::uint32_t layout) {
    // Holds for all objects together, so that many small records cannot each claim a long list. A
    // source of 10,000 bytes may have 14,096 values in all.
    if (values.size() + valueCount > bytes.size() + NULL_RUN_ALLOWANCE) {
        throw Error("more values than the data can hold");
    }
    const Object object{.kind = kind,
                        .first = static_cast<std::uint32_t>(values.size()),
                        .count = static_cast<std::uint32_t>(valueCount),
                        .layout = layout};
    values.resize(values.size() + valueCount);
    openObjects.push_back({object});
    return object;
}

void ParsedGraph::Register(std::uint32_t id, const Object& object) {
    // Small ids index a vector directly. A huge one goes into the map, or a single record could
    // make the vector grow to gigabytes. The size of `bytes` is fixed, so an id always falls on
    // the same side.
    const bool isLarge = id > bytes.size();
    if (!isLarge && id >= placeOfId.size()) {
        placeOfId.resize(std::max<std::size_t>(id + 1, placeOfId.size() * 2));
    }
    std::uint32_t& place = isLarge ? placeOfLargeId[id] : placeOfId[id];
    // New entries are zero in the vector and the map alike, so anything else is an id already
    // taken.
    if (place != 0) {
        throw Error("two objects have the same id");
    }
    objects.push_back(object);
    place = static_cast<std::uint32_t>(objects.size());
}

}  // namespace Nrbf
