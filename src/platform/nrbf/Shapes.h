#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/nrbf/Records.h"

/// How C++ types appear in a graph. Enumerations are their numbers;
/// sequences, tuples and maps (keys and values in turn) are arrays.
namespace Nrbf {

/// Stands for every archive when asking whether a class has `Serialize`.
struct AnyArchive {
    static constexpr bool IsReading() { return false; }
    void operator()(std::string_view, const auto&) const {}
};

template <class T>
concept Class = requires(T& object, AnyArchive& archive) { object.Serialize(archive); };

template <class T>
concept Primitive = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, DateTime>;

template <class T>
concept Text = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
concept Link = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

template <class T>
concept Owner = std::same_as<T, std::unique_ptr<typename T::element_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = !Class<T> && requires { typename T::mapped_type; };

template <class T>
concept Sequence = !Class<T> && !Text<T> && !Map<T> && requires(T& items) { std::begin(items); };

template <class T>
concept Tuple = !Class<T> && !Sequence<T> && requires { std::tuple_size<T>::value; };

template <Sequence T>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<T&>()))>;

template <Primitive T>
constexpr PrimitiveType PrimitiveTypeOf() {
    using enum PrimitiveType;
    if constexpr (std::is_enum_v<T>) {
        return PrimitiveTypeOf<std::underlying_type_t<T>>();
    } else if constexpr (std::same_as<T, ::DateTime>) {
        return PrimitiveType::DateTime;
    } else if constexpr (std::same_as<T, bool>) {
        return Boolean;
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == sizeof(float) ? Single : Double;
    } else {
        constexpr PrimitiveType SIGNED[] = {SByte, Int16, Int32, Int64};
        constexpr PrimitiveType UNSIGNED[] = {Byte, UInt16, UInt32, UInt64};
        return (std::is_signed_v<T> ? SIGNED : UNSIGNED)[std::countr_zero(sizeof(T))];
    }
}

/// The name of a class as the source spells it, without template arguments, on which compilers differ.
template <class T>
constexpr std::string_view ClassName() {
    constexpr std::string_view SIGNATURE = __PRETTY_FUNCTION__;
    constexpr std::string_view MARK = "T = ";
    constexpr std::size_t START = SIGNATURE.find(MARK) + MARK.size();
    return SIGNATURE.substr(START, SIGNATURE.find_first_of("<;]", START) - START);
}

/// A small number that tells one class from the others for as long as the program runs.
using ClassIndex = std::uint16_t;

inline ClassIndex classesIndexed = 0;

template <class T>
ClassIndex IndexOf() {
    static const ClassIndex index = classesIndexed++;
    return index;
}

}  // namespace Nrbf
