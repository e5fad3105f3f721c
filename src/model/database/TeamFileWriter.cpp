#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"

namespace {

/// Appends records to a text, their members in the order they list them.
class JsonText {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        text.append("\"").append(name).append("\":");
        Append(field);
        text += ',';
    }

    template <class T>
    void Append(T& value) {
        if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::same_as<T, float>) {
            fmt::format_to(std::back_inserter(text), "{}", value);
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            text += fmt::format_int(static_cast<int>(value)).c_str();
        } else {
            text += '{';
            value.Serialize(*this);
            End('}');
        }
    }

    template <class T>
    void Append(std::vector<T>& list) {
        text += '[';
        for (T& element : list) {
            Append(element);
            text += ',';
        }
        End(']');
    }

    void Append(std::string& value) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain)) {
            text.append("\"").append(value).append("\"");
        } else {
            text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    std::string text;

private:
    void End(char bracket) {
        if (text.back() == ',') {
            text.pop_back();
        }
        text += bracket;
    }
};

}  // namespace

std::string TeamFile::Write(const DbTeams& teams) {
    JsonText json;
    json.Append(const_cast<DbTeams&>(teams));  // Serialize serves reading too; this archive changes nothing.
    return std::move(json.text);
}
