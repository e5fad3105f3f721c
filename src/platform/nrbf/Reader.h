/*
 * Fills C++ objects by walking their types and fetching the matching values from the graph.
 * `ReadRoot` hands the root to `Fill`, which picks a branch by type; for a class it runs
 * `Serialize` with this reader as the archive, and each field named there comes back through
 * `operator()` into `Fill`. Plain pointers are only noted in `links` on the way, and `CloseLinks`
 * sets them at the end, when the address of every object made is known.
 */
#pragma once

#include <utility>

#include "platform/Enums.h"
#include "platform/nrbf/ParsedGraph.h"
#include "platform/nrbf/Shapes.h"

namespace Nrbf {

/// The archive that fills C++ objects from a parsed graph. `Nrbf::Read` is the way to use it.
///
/// The root's C++ type alone decides what is made; the graph can only agree with it or be refused. An
/// object of the graph has one owner, and all that is made must fit a budget set by the graph's size.
class Reader {
public:
    // Keeps a reference to the graph, which must outlive the reader.
    explicit Reader(const ParsedGraph& source);

    static constexpr bool IsReading() { return true; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        // Without such a member the field is left as it was, which is how defaults survive.
        if (const std::optional<Value> value = FindMember(name)) {
            Fill(field, *value);
        }
    }

    template <class T>
    void ReadRoot(T& root) {
        try {
            // The root is given as the id of an object, so a lone number is wrapped in an object
            // with one member.
            Fill(root, Primitive<T> ? Unbox(graph.Root()) : graph.Root());
            CloseLinks();
        } catch (const Error& error) {
            // A throw skips the `pop_back` in `Fill`, so `openClasses` still ends with the class
            // in which reading failed.
            throw Located(error);
        }
    }

private:
    using Kind = ParsedGraph::Kind;
    using Value = ParsedGraph::Value;
    using Object = ParsedGraph::Object;

    /// A class whose `Serialize` is running.
    struct OpenClass {
        const Object* object;
        std::string_view className;
        std::size_t nextMember = 0;  ///< Where the next field stands unless the class has changed.
    };

    /// What an object of the graph has become.
    struct Made {
        // Stays null for an array, so a link to one is refused.
        void* address = nullptr;  ///< Of a class only.
        ClassIndex type = 0;
        bool hasOwner = false;
    };

    struct OpenLink {
        void* pointer;
        // Knows the pointer's real type, which the two `void*` no longer tell.
        void (*assign)(void* pointer, void* target);
        Value target;
        ClassIndex type;
    };

    template <class T>
    void Fill(T& field, Value value) {
        if constexpr (Primitive<T>) {
            field = ToPrimitive<T>(value);
        } else if constexpr (Text<T>) {
            field = ToText(value);
        } else if constexpr (Link<T> || Owner<T> || Optional<T>) {
            // Emptied first, so that a null in the graph replaces whatever the field held.
            field = T{};
            if (value.kind != Kind::Null) {
                FillNullable(field, value);
            }
        } else if constexpr (Class<T>) {
            // The address of the field is recorded for links to it, so from here on the object
            // must stay where it is.
            BeginClass(value, ClassName<T>(), {&field, IndexOf<T>(), true});
            field.Serialize(*this);
            openClasses.pop_back();
        } else {
            FillArray(field, TakeArray(value));
        }
    }

    template <class T>
    T ToPrimitive(Value value) const {
        if constexpr (std::is_enum_v<T>) {
            const auto enumerator = static_cast<T>(ToPrimitive<std::underlying_type_t<T>>(value));
            Require(IsEnumValue(enumerator), "a choice is out of range");
            return enumerator;
        } else if constexpr (std::same_as<T, DateTime>) {
            return ToDateTime(value);
        } else if constexpr (std::same_as<T, bool>) {
            // Read as a byte and compared, because a `bool` made from a byte other than 0 or 1
            // would be undefined.
            return Exactly<std::uint8_t>(value, PrimitiveType::Boolean) != 0;
        } else {
            return Exactly<T>(value, PrimitiveTypeOf<T>());
        }
    }

    template <class T>
    T Exactly(Value value, PrimitiveType type) const {
        // Numbers are not converted: a stored 32-bit integer does not fill a 64-bit field. Nulls
        // and references have the type None and fail here too, before `at` is used as an offset.
        Require(value.primitive == type, "a value is of the wrong type");
        return graph.NumberAt<T>(value.at);
    }

    template <class T>
    void FillNullable(T*& link, Value value) {
        const auto assign = [](void* pointer, void* target) { *static_cast<T**>(pointer) = static_cast<T*>(target); };
        // The target is not checked until `CloseLinks`. Constness is dropped so that a `const T*`
        // matches an object recorded as `T`.
        links.push_back({static_cast<void*>(&link), assign, value, IndexOf<std::remove_cv_t<T>>()});
    }

    template <class T>
    void FillNullable(std::unique_ptr<T>& owner, Value value) {
        // Paid for before the allocation, so that a graph over budget is stopped first.
        Spend(sizeof(T));
        owner = std::make_unique<T>();
        Fill(*owner, value);
    }

    template <class T>
    void FillNullable(std::optional<T>& optional, Value value) {
        optional = T{};
        Fill(*optional, value);
    }

    template <Sequence T>
    void FillArray(T& items, const Object& array) {
        using Element = ElementOf<T>;
        // A container that can be cleared takes the graph's length; one of fixed size must match
        // it exactly. The full length is set before the first element is filled, since later
        // growth would move elements whose addresses are already recorded.
        if constexpr (requires { items.clear(); }) {
            Spend(array.count * sizeof(Element));  // NOLINT(bugprone-sizeof-expression): a list of links costs links
            items.clear();
            items.resize(array.count);
        }
        Require(std::size(items) == array.count, "a list has the wrong length");
        std::size_t index = 0;
        for (auto&& item : items) {
            // Assigned instead of passed to `Fill`, as an item of `std::vector<bool>` is a proxy
            // that cannot bind to a `T&`.
            if constexpr (Primitive<Element>) {
                item = ToPrimitive<Element>(graph.ValueOf(array, index++));
            } else {
                Fill(item, graph.ValueOf(array, index++));
            }
        }
    }

    template <Map T>
    void FillArray(T& map, const Object& array) {
        using Key = typename T::key_type;
        static_assert(!Link<Key>, "A link is not known in time to be a key: use the target's id.");
        // Keys and values alternate, so six values make three entries.
        Require(array.count % 2 == 0, "a key has no value");
        Spend(array.count * sizeof(typename T::value_type));
        map.clear();
        for (std::size_t index = 0; index < array.count; index += 2) {
            Key key{};
            Fill(key, graph.ValueOf(array, index));
            // The entry is created first and its value filled in place, so the addresses recorded
            // are those inside the map.
            const auto [entry, isNew] = map.try_emplace(std::move(key));
            Require(isNew, "a key is there twice");
            Fill(entry->second, graph.ValueOf(array, index + 1));
        }
    }

    template <Tuple T>
    void FillArray(T& tuple, const Object& array) {
        Require(std::tuple_size_v<T> == array.count, "a list has the wrong length");
        std::size_t index = 0;
        // The comma fold runs from left to right, so `index` keeps step with the items.
        std::apply([&](auto&... items) { (Fill(items, graph.ValueOf(array, index++)), ...); }, tuple);
    }

    static void Require(bool condition, const char* problem) {
        if (!condition) {
            throw Error(problem);
        }
    }

    std::optional<Value> FindMember(std::string_view name);
    Value Unbox(Value value) const;
    DateTime ToDateTime(Value value) const;
    std::string_view ToText(Value value);
    void BeginClass(Value value, std::string_view className, const Made& result);
    const Object& TakeArray(Value value);
    void TakeOwnership(const Object& object, const Made& result);
    void Spend(std::size_t byteCount);
    void CloseLinks();
    Error Located(const Error& error) const;

    const ParsedGraph& graph;
    std::size_t budget;      ///< Bytes that may still be allocated.
    std::vector<Made> made;  ///< By the graph's object index.
    std::vector<OpenClass> openClasses;
    std::vector<OpenLink> links;
};

}  // namespace Nrbf
