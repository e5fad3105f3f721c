/*
 * Walks a graph of C++ objects and hands its values to a `RecordWriter`, choosing the layout of
 * each by its type at compile time. `WriteRoot` starts the walk and `AppendTo` comes after it; in
 * between, `PutRecord` dispatches, and a class calls back through its `Serialize` into
 * `operator()`, once for each field. When no earlier record describes the class, `Serialize` runs
 * twice: over a `Describer` for names and types, then over the writer for the values. Both passes
 * must list the same fields in the same order, since values are matched to their descriptions by
 * position.
 */
#pragma once

#include <utility>

#include "platform/Enums.h"
#include "platform/nrbf/RecordWriter.h"

namespace Nrbf {

/// The archive that turns C++ objects into records. `Nrbf::Write` is the way to use it.
class Writer {
public:
    static constexpr bool IsReading() { return false; }

    template <class T>
    void operator()(std::string_view /*name*/, const T& field) {
        // Counted for `PutClass`, which compares the sum with the number of members in the class
        // record.
        ++membersWritten;
        // A primitive field goes out bare, because the class record already states its type.
        if constexpr (Primitive<T>) {
            PutPrimitive(field);
        } else {
            PutRecord(field);
        }
    }

    template <class T>
    void WriteRoot(const T& root) {
        if constexpr (Primitive<T>) {
            records.BeginBoxed(PrimitiveTypeOf<T>());
            PutPrimitive(root);
        } else {
            static_assert(!Link<T> && !Owner<T> && !Optional<T>, "A graph has no empty root.");
            PutRecord(root);
        }
    }

    void AppendTo(std::string& bytes) { records.AppendTo(bytes); }

private:
    /// The archive that collects the names and types of a class's members.
    struct Describer {
        static constexpr bool IsReading() { return false; }

        template <class T>
        void operator()(std::string_view name, const T& /*field*/) {
            members.push_back({std::string(name)});
            Describe<T>(members.back());
        }

        std::vector<MemberInfo> members;
    };

    // Must agree with what `operator()` writes for the same type, as a reader decodes the member
    // by this description.
    template <class T>
    static void Describe(MemberInfo& member) {
        if constexpr (Primitive<T>) {
            member.type = BinaryType::Primitive;
            member.primitive = PrimitiveTypeOf<T>();
        } else if constexpr (Text<T>) {
            member.type = BinaryType::String;
        } else if constexpr (Link<T> || Owner<T>) {
            member.type = BinaryType::Class;
            member.className = ClassName<std::remove_cv_t<typename std::pointer_traits<T>::element_type>>();
        } else if constexpr (Optional<T>) {
            // An optional may hold a primitive, a text or nothing, so its member is declared as a
            // plain object and the record in its place tells which.
            member.type = BinaryType::Object;
        } else if constexpr (Class<T>) {
            member.type = BinaryType::Class;
            member.className = ClassName<T>();
        } else if constexpr (!Sequence<T>) {
            member.type = BinaryType::ObjectArray;
        } else if constexpr (Primitive<ElementOf<T>>) {
            member.type = BinaryType::PrimitiveArray;
            member.primitive = PrimitiveTypeOf<ElementOf<T>>();
        } else {
            member.type = Text<ElementOf<T>> ? BinaryType::StringArray : BinaryType::ObjectArray;
        }
    }

    void PutPrimitive(const DateTime& time) { records.Put(time.ticks); }

    template <class T>
    void PutPrimitive(T number) {
        // Refuses a number that names no enumerator, so a corrupt value stops the writing instead
        // of ending up in the stream.
        if constexpr (std::is_enum_v<T>) {
            if (!IsEnumValue(number)) {
                throw Error("a value of " + std::string(ClassName<T>()) + " is out of range");
            }
        }
        records.Put(number);
    }

    template <class T>
    void PutRecord(const T& value) {
        // For places that state no type, such as optionals and elements of object arrays. An int32
        // of 7 takes six bytes: the record code, the type code and the four bytes of the number.
        if constexpr (Primitive<T>) {
            records.Put(RecordType::MemberPrimitiveTyped);
            records.Put(PrimitiveTypeOf<T>());
            PutPrimitive(value);
        } else if constexpr (Text<T>) {
            records.PutString(value);
        } else if constexpr (Link<T> || Owner<T> || Optional<T>) {
            PutNullable(value);
        } else if constexpr (Class<T>) {
            PutClass(const_cast<T&>(value));  // `Serialize` also reads, so it cannot be const.
        } else {
            PutArray(value);
            // Each `PutArray` overload begins an array and leaves it open; this one call closes it
            // for them all, so that later records go back to the holder's buffer.
            records.EndArray();
        }
    }

    template <class T>
    void PutNullable(const T& value) {
        if (!value) {
            records.Put(RecordType::ObjectNull);
        } else if constexpr (Link<T>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
            // A link writes a reference and not the object. `const` is stripped from the target so
            // that a `const X*` gets the same class index as the `X` that `PutClass` writes.
            records.PutLink({value, IndexOf<Target>()}, ClassName<Target>());
        } else {
            PutRecord(*value);
        }
    }

    template <class T>
    void PutClass(T& object) {
        const RecordWriter::Address address{&object, IndexOf<T>()};
        std::optional<std::size_t> memberCount = records.BeginKnownClass(address);
        // The description has to be complete before the first value, hence a separate pass that
        // writes nothing.
        if (!memberCount) {
            Describer describer;
            object.Serialize(describer);
            records.BeginNewClass(address, ClassName<T>(), describer.members);
            memberCount = describer.members.size();
        }
        // Objects nest, so the holder's count is set aside. If the holder is at its fourth field,
        // 4 is kept here, the inner object counts from 0, and 4 is put back below.
        const std::size_t holderMembers = std::exchange(membersWritten, 0);
        object.Serialize(*this);
        // A `Serialize` whose fields depend on the object's state would shift the values that
        // follow against the shared description; a differing count reveals it.
        if (std::exchange(membersWritten, holderMembers) != memberCount) {
            throw Error("objects of " + std::string(ClassName<T>()) + " list different fields");
        }
    }

    template <Sequence T>
    void PutArray(const T& items) {
        using Element = ElementOf<T>;
        if constexpr (Primitive<Element>) {
            records.BeginArray(RecordType::ArraySinglePrimitive, std::size(items));
            records.Put(PrimitiveTypeOf<Element>());
            // Copied by value because a `std::vector<bool>` yields proxies, which become a real
            // `bool` here.
            for (const Element item : items) {
                PutPrimitive(item);
            }
        } else {
            records.BeginArray(Text<Element> ? RecordType::ArraySingleString : RecordType::ArraySingleObject,
                               std::size(items));
            for (const auto& item : items) {
                PutRecord(item);
            }
        }
    }

    template <Map T>
    void PutArray(const T& map) {
        // A map of three entries becomes an array of six: key, value, key, value and so on.
        records.BeginArray(RecordType::ArraySingleObject, map.size() * 2);
        for (const auto& [key, value] : map) {
            PutRecord(key);
            PutRecord(value);
        }
    }

    template <Tuple T>
    void PutArray(const T& tuple) {
        records.BeginArray(RecordType::ArraySingleObject, std::tuple_size_v<T>);
        // The comma fold runs from left to right, so the elements keep their order.
        std::apply([this](const auto&... items) { (this->PutRecord(items), ...); }, tuple);
    }

    RecordWriter records;
    std::size_t membersWritten = 0;  ///< Of the innermost object being written.
};

}  // namespace Nrbf
