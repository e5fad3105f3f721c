#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

/// The names and values of an `enum class`, taken from the compiler. Preference keys and text keys are built from
/// the names, and values read from files are checked against the list. Values must lie in -1 .. 38.
namespace detail {

constexpr int LOWEST_ENUM_VALUE = -1;
constexpr int ENUM_VALUE_RANGE = 40;

template <auto value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_first_of(";]", name.rfind("value = ")));
    name = name.substr(name.find_last_of(":)") + 1);
    return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view() : name;
}

template <class E>
constexpr auto ENUM_NAMES = []<int... i>(std::integer_sequence<int, i...>) {
    return std::array{EnumeratorName<static_cast<E>(i + LOWEST_ENUM_VALUE)>()...};
}(std::make_integer_sequence<int, ENUM_VALUE_RANGE>());

}  // namespace detail

/// Empty for a value that the enumeration does not name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<long long>(value) - detail::LOWEST_ENUM_VALUE;
    return index >= 0 && index < detail::ENUM_VALUE_RANGE ? detail::ENUM_NAMES<E>[index] : std::string_view();
}

template <class E>
constexpr bool IsEnumValue(E value) {
    return !EnumName(value).empty();
}

template <class E>
constexpr std::size_t EnumCount() {
    std::size_t count = 0;
    for (const std::string_view name : detail::ENUM_NAMES<E>) {
        count += name.empty() ? 0 : 1;
    }
    return count;
}

/// Every named value, in ascending order.
template <class E>
constexpr auto EnumValues() {
    std::array<E, EnumCount<E>()> values{};
    std::size_t count = 0;
    for (int i = 0; i < detail::ENUM_VALUE_RANGE; ++i) {
        if (!detail::ENUM_NAMES<E>[i].empty()) {
            values[count++] = static_cast<E>(i + detail::LOWEST_ENUM_VALUE);
        }
    }
    return values;
}

/// The value as an index into a table with one entry per value.
template <class E>
constexpr std::size_t EnumIndex(E value) {
    return static_cast<std::size_t>(value);
}
