/*
 * Stores a value as one alternative of a variant and converts it when it is read: `As` goes
 * through Text, Real or Whole, which accept any content and fall back to empty text or 0. Row is
 * an ordered list of named values, searched from the front.
 */
#include "ui/UiValue.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ui/Sprites.h"

UiValue::UiValue() = default;
UiValue::UiValue(const char* text) : data(std::string(text)) {}
UiValue::UiValue(std::string text) : data(std::move(text)) {}
UiValue::UiValue(std::string_view text) : data(std::string(text)) {}
UiValue::UiValue(Color color) : data(color) {}
UiValue::UiValue(const Picture& picture) : data(Sprites::Of(picture)) {}
// Held by shared pointer, so copies of a value share one constant record, and a record can hold
// values that are records in turn.
UiValue::UiValue(Row record) : data(std::make_shared<const Row>(std::move(record))) {}
UiValue::UiValue(List list) : data(std::make_shared<const List>(std::move(list))) {}
UiValue::UiValue(const UiValue& other) = default;
UiValue::UiValue(UiValue&& other) noexcept = default;
UiValue& UiValue::operator=(const UiValue& other) = default;
UiValue& UiValue::operator=(UiValue&& other) noexcept = default;
UiValue::~UiValue() = default;

// Fills a default-made value, because the constructor for `bool` calls this function and using it
// here would recurse without end.
UiValue UiValue::Flag(bool flag) {
    UiValue value;
    value.data = flag;
    return value;
}

UiValue UiValue::Number(double number) {
    UiValue value;
    value.data = number;
    return value;
}

UiValue UiValue::Callable(Action action) {
    UiValue value;
    value.data = std::make_shared<const Action>(std::move(action));
    return value;
}

std::string UiValue::Text() const {
    if (const auto* text = std::get_if<std::string>(&data)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&data)) {
        return *flag ? "true" : "false";
    }
    return std::holds_alternative<double>(data) ? fmt::format("{}", Real()) : "";
}

// Text counts as 0, so `As` with `bool` turns even the text "true" into false.
double UiValue::Real() const {
    if (const auto* flag = std::get_if<bool>(&data)) {
        return *flag ? 1 : 0;
    }
    const auto* number = std::get_if<double>(&data);
    return number ? *number : 0;
}

// Rounded rather than cut: a slider's step may arrive as 2.9999999.
std::int64_t UiValue::Whole() const {
    return std::llround(Real());
}

Row::Row() = default;
Row::Row(std::initializer_list<Field> fields) : fields(fields) {}

Row& Row::Set(std::string_view name, UiValue value) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) {
        fields.push_back({std::string(name), std::move(value)});
    } else {
        field->value = std::move(value);
    }
    return *this;
}

// The pointer leads into `fields`; a later Set that adds a field may move them and leave it
// dangling.
const UiValue* Row::Find(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : &field->value;
}
