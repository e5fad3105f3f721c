// What a screen hands to its template: texts, numbers, colours, records, lists and actions. Everything here is
// standard C++, so a screen's code needs no header of the toolkit.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Color.h"

class Row;
struct Picture;

/// One value for a template. A lambda becomes an action the template can call; its parameters may be `bool`,
/// numbers, enumerations and `std::string`.
class UiValue {
public:
    using List = std::vector<UiValue>;
    using Action = std::function<void(const List& arguments)>;
    using Data = std::variant<std::monostate, bool, double, std::string, Color, std::shared_ptr<const Row>,
                              std::shared_ptr<const List>, std::shared_ptr<const Action>>;

    UiValue();
    UiValue(const char* text);
    UiValue(std::string text);
    UiValue(std::string_view text);
    UiValue(Color color);
    /// Becomes its sprite name.
    UiValue(const Picture& picture);
    UiValue(Row record);
    UiValue(List list);

    template <std::same_as<bool> T>
    UiValue(T flag) : UiValue(Flag(flag)) {}

    template <class T>
        requires((std::is_arithmetic_v<T> || std::is_enum_v<T>) && !std::same_as<T, bool>)
    UiValue(T number) : UiValue(Number(static_cast<double>(number))) {}

    template <class T>
    UiValue(const std::vector<T>& items) : UiValue(List(items.begin(), items.end())) {}

    template <class F>
        requires requires { &F::operator(); }
    UiValue(F action) : UiValue(Callable(Adapt(std::move(action), &F::operator()))) {}

    UiValue(const UiValue& other);
    UiValue(UiValue&& other) noexcept;
    UiValue& operator=(const UiValue& other);
    UiValue& operator=(UiValue&& other) noexcept;
    ~UiValue();

    /// The value as `bool`, a number, an enumeration or `std::string`.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, std::string>) {
            return Text();
        } else if constexpr (std::same_as<T, bool>) {
            return Real() != 0;
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Real());
        } else {
            return static_cast<T>(Whole());
        }
    }

    const Data& Content() const { return data; }

private:
    static UiValue Flag(bool flag);
    static UiValue Number(double number);
    static UiValue Callable(Action action);

    template <class F, class... Parameters>
    static Action Adapt(F action, void (F::*)(Parameters...) const) {
        return [action = std::move(action)](const List& arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                action(arguments.at(I).template As<std::remove_cvref_t<Parameters>>()...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    std::string Text() const;
    double Real() const;
    std::int64_t Whole() const;

    Data data;
};

/// Named values: one row of a list, or a record such as a tab or a club's card.
class Row {
public:
    struct Field {
        std::string name;
        UiValue value;
    };

    Row();
    Row(std::initializer_list<Field> fields);

    /// Adds the field, or replaces the one of that name.
    Row& Set(std::string_view name, UiValue value);
    /// Null when the row has no such field.
    const UiValue* Find(std::string_view name) const;
    const std::vector<Field>& Fields() const { return fields; }

private:
    std::vector<Field> fields;
};
