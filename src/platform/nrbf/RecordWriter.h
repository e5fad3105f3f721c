#pragma once

#include <deque>
#include <vector>

#include "platform/nrbf/ByteBuffer.h"
#include "platform/nrbf/Shapes.h"

namespace Nrbf {

/// What a class record says about one member.
struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  ///< Of a primitive or an array of them.
    std::string_view className = {};                ///< Of a member that holds a class.
};

/// Lays out the records of one graph, knowing nothing of the C++ types they come from.
///
/// The format lets a class stand inside its holder, but an array only at the top of the stream. So every
/// depth of array nesting has a buffer of its own, and the stream is those buffers one after the other.
class RecordWriter {
public:
    /// The identity of an object. An object and its first member share an address, hence the class.
    struct Address {
        const void* object;
        ClassIndex type;
        bool operator==(const Address&) const = default;
    };

    template <class T>
    void Put(T value) {
        levels[depth].Append(&value, sizeof value);
    }

    void PutString(std::string_view text);
    void PutLink(Address target, std::string_view className);

    /// Begins an object whose class an earlier record describes, and answers its number of members.
    /// Writes nothing and answers nothing when there is no such record.
    std::optional<std::size_t> BeginKnownClass(Address object);
    void BeginNewClass(Address object, std::string_view className, const std::vector<MemberInfo>& members);
    void BeginBoxed(PrimitiveType type);

    void BeginArray(RecordType record, std::size_t length);
    void EndArray() { --depth; }

    void AppendTo(std::string& bytes);

private:
    static constexpr std::int32_t ROOT_ID = 1;
    static constexpr std::int32_t LIBRARY_ID = 2;

    /// The record that describes a class; it serves the buffers that do not come before its own.
    struct Description {
        std::int32_t id = 0;  ///< 0 while there is none.
        std::size_t depth = 0;
        std::size_t memberCount = 0;
    };

    // A career has hundreds of thousands of the next two, and fresh memory is what writing spends its time on.

    struct WrittenObject {
        const void* object;
        ClassIndex type;
        std::int32_t id;
    };

    /// A reference whose id is known only when all objects are written.
    struct OpenLink {
        const void* object;
        ClassIndex type;
        std::uint16_t depth;
        std::uint32_t offset;
    };

    std::int32_t NewId();
    void PutText(std::string_view text);
    void PutMembers(const std::vector<MemberInfo>& members);
    void CloseLinks();

    std::vector<ByteBuffer> levels = std::vector<ByteBuffer>(1);
    std::size_t depth = 0;
    std::int32_t lastId = 0;
    std::vector<Description> descriptions;  ///< By class index.
    std::deque<WrittenObject> objects;
    std::deque<OpenLink> links;
    std::vector<std::string_view> linkedClasses;  ///< Names by class index; empty where nothing links to one.
};

}  // namespace Nrbf
