/*
 * Writes the records of one graph into `levels`, a buffer for each depth of nested arrays, which
 * `AppendTo` joins behind a header. An array within another object leaves a reference in its
 * place, and its record goes one level deeper, to be parsed later as a top-level record.
 * Everything is appended at the current level, so calls must follow the order of the format. Links
 * get a zero id at first, and `CloseLinks` puts in the real ones once all objects have theirs.
 */
#include "platform/nrbf/RecordWriter.h"

#include <unordered_map>
#include <utility>

namespace Nrbf {
namespace {

constexpr std::string_view LIBRARY_NAME = "Zubafon";
constexpr std::int32_t NO_HEADER_ARRAY = -1;

struct AddressHash {
    // The type is left out: an object and its first member can share an address, and then merely
    // share a hash as well.
    std::size_t operator()(const RecordWriter::Address& address) const noexcept {
        return std::hash<const void*>{}(address.object);
    }
};

}  // namespace

std::int32_t RecordWriter::NewId() {
    ++lastId;
    // Objects and the library draw on the same ids, so the library's is skipped.
    return lastId == LIBRARY_ID ? ++lastId : lastId;
}

/// The length comes first, seven bits to a byte; the high bit says that more follow.
void RecordWriter::PutText(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) {
        // The cast drops the higher bits: a length of 300 is written as 0xAC 0x02.
        Put(static_cast<std::uint8_t>(length | 0x80));
    }
    Put(static_cast<std::uint8_t>(length));
    // An empty view may have a null pointer, which `memcpy` must not be given.
    if (!text.empty()) {
        levels[depth].Append(text.data(), text.size());
    }
}

void RecordWriter::PutString(std::string_view text) {
    Put(RecordType::BinaryObjectString);
    Put(NewId());
    PutText(text);
}

void RecordWriter::PutLink(Address target, std::string_view className) {
    Put(RecordType::MemberReference);
    if (target.type >= linkedClasses.size()) {
        linkedClasses.resize(target.type + 1);
    }
    linkedClasses[target.type] = className;
    // The offset is taken between the record type and the id, and so points at the zero to be
    // overwritten.
    links.push_back({target.object, target.type, static_cast<std::uint16_t>(depth),
                     static_cast<std::uint32_t>(levels[depth].Size())});
    Put(std::int32_t{0});
}

std::optional<std::size_t> RecordWriter::BeginKnownClass(Address object) {
    if (object.type >= descriptions.size()) {
        descriptions.resize(object.type + 1);
    }
    const Description& description = descriptions[object.type];
    // Levels are joined from shallow to deep, and a model must precede the objects that refer to
    // it. A class described at depth 2 is therefore described again when it turns up at depth 1,
    // and that description then serves both. An id of 0 means that there is none yet.
    if (description.id == 0 || description.depth > depth) {
        return std::nullopt;
    }
    objects.push_back({object.object, object.type, NewId()});
    Put(RecordType::ClassWithId);
    Put(lastId);
    Put(description.id);
    return description.memberCount;
}

void RecordWriter::BeginNewClass(Address object, std::string_view className, const std::vector<MemberInfo>& members) {
    objects.push_back({object.object, object.type, NewId()});
    // Relies on `BeginKnownClass` having been called for this type, which makes room in the table.
    descriptions.at(object.type) = {lastId, depth, members.size()};
    Put(RecordType::ClassWithMembersAndTypes);
    Put(lastId);
    PutText(className);
    PutMembers(members);
    Put(LIBRARY_ID);
}

// Wraps a root that is a lone number, which must be put next; `Reader::Unbox` undoes this. The box
// is not entered in `objects`, so no link can lead to it.
void RecordWriter::BeginBoxed(PrimitiveType type) {
    Put(RecordType::SystemClassWithMembersAndTypes);
    Put(NewId());
    PutText(InfoOf(type).boxedName);
    PutMembers({{std::string(BOXED_MEMBER), BinaryType::Primitive, type}});
}

void RecordWriter::PutMembers(const std::vector<MemberInfo>& members) {
    Put(static_cast<std::int32_t>(members.size()));
    for (const MemberInfo& member : members) {
        PutText(member.name);
    }
    // Names, types and details are three separate runs, as `ParseLayout` expects them.
    for (const MemberInfo& member : members) {
        Put(member.type);
    }
    for (const MemberInfo& member : members) {
        if (member.type == BinaryType::Class) {
            PutText(member.className);
            Put(LIBRARY_ID);
        } else if (member.primitive != PrimitiveType::None) {
            Put(member.primitive);
        }
    }
}

void RecordWriter::BeginArray(RecordType record, std::size_t length) {
    const std::int32_t id = NewId();
    // The root is found through the header and needs no reference. Any other array gets one at the
    // current level, before `depth` changes.
    if (id != ROOT_ID) {
        Put(RecordType::MemberReference);
        Put(id);
    }
    if (++depth == levels.size()) {
        levels.emplace_back();
    }
    Put(record);
    Put(id);
    Put(static_cast<std::int32_t>(length));
}

void RecordWriter::CloseLinks() {
    // Gives types that nothing links to an empty name, so that their objects are passed over
    // below.
    linkedClasses.resize(classesIndexed);
    std::unordered_map<Address, std::int32_t, AddressHash> ids;
    for (const WrittenObject& object : objects) {
        if (!linkedClasses[object.type].empty()) {
            ids.emplace(Address{object.object, object.type}, object.id);
        }
    }
    for (const OpenLink& link : links) {
        const auto found = ids.find({link.object, link.type});
        if (found == ids.end()) {
            throw Error("a link to a " + std::string(linkedClasses[link.type]) + " that is not saved with it");
        }
        levels[link.depth].Overwrite(link.offset, found->second);
    }
}

void RecordWriter::AppendTo(std::string& bytes) {
    // Must come before the head is inserted, which shifts the levels that the links' depths refer
    // to. It may also throw, and `bytes` is still untouched here.
    CloseLinks();

    RecordWriter head;
    head.Put(RecordType::SerializedStreamHeader);
    for (const std::int32_t field : {ROOT_ID, NO_HEADER_ARRAY, FORMAT_MAJOR_VERSION, FORMAT_MINOR_VERSION}) {
        head.Put(field);
    }
    // Known only at the end, which is why the head has a writer of its own.
    if (!objects.empty()) {
        head.Put(RecordType::BinaryLibrary);
        head.Put(LIBRARY_ID);
        head.PutText(LIBRARY_NAME);
    }
    levels.insert(levels.begin(), std::move(head.levels[0]));
    // The end mark belongs behind the deepest level.
    depth = levels.size() - 1;
    Put(RecordType::MessageEnd);

    std::size_t size = bytes.size();
    for (const ByteBuffer& level : levels) {
        size += level.Size();
    }
    // All the memory is obtained here, so a failed allocation leaves `bytes` without half a graph.
    bytes.reserve(size);
    for (const ByteBuffer& level : levels) {
        bytes += level.View();
    }
}

}  // namespace Nrbf
