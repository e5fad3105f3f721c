#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// How records travel to and from the game server. Forms and replies are flat records of texts and integers that list
/// their fields, in the order the server expects, just as saved classes do:
///
///     void Serialize(auto& field) { field("email", email); field("pwd", pwd); }
namespace Util {

struct ReplyError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One member of an object in a reply, as text, and whether the reply wrote it as a JSON string or number.
struct ReplyMember {
    enum class Kind { Text, Number, Boolean };

    std::string text;
    Kind kind = Kind::Text;
};

/// The members of one object in a reply.
using ReplyFields = std::map<std::string, ReplyMember, std::less<>>;

std::string EscapeUrl(std::string_view text);

/// The url followed by "&name=value" for every field.
template <class Form>
std::string GetForm(std::string url, Form formStruct) {
    auto append = [&url]<class T>(std::string_view name, const T& value) {
        url.append("&").append(name).append("=");
        if constexpr (std::integral<T>) {
            url += std::to_string(value);
        } else {
            url += EscapeUrl(value);
        }
    };
    formStruct.Serialize(append);
    return url;
}

/// The request id in the reply to "gri"; empty when it holds none.
std::string ReadGUID(std::string_view webAnswer);

/// The objects in the "data" array of a JSON reply. Both throw ReplyError.
std::vector<ReplyFields> ReadReplyFields(std::string_view json);
std::int64_t ReadReplyInteger(std::string_view text, std::int64_t lowest, std::int64_t highest);

/// The server writes a missing text as "null".
inline bool IsAbsentText(std::string_view text) {
    return text.empty() || text == "null";
}

template <class T>
constexpr bool IS_OPTIONAL_NUMBER = false;
template <std::integral T>
constexpr bool IS_OPTIONAL_NUMBER<std::optional<T>> = true;

/// A field that the reply lacks keeps its default. Other numbers and texts are read from either kind of member, but
/// an optional field carries what the game decides by, such as an error code or a name: it must come as a JSON number
/// or a JSON string, and stays empty when the reply writes it as null. Throws ReplyError.
template <class Reply>
std::vector<Reply> ReadRecords(std::string_view json) {
    std::vector<Reply> records;
    for (const ReplyFields& members : ReadReplyFields(json)) {
        auto fill = [&members]<class T>(std::string_view name, T& value) {
            if (const auto member = members.find(name); member != members.end()) {
                const auto& [text, kind] = member->second;
                if constexpr (IS_OPTIONAL_NUMBER<T>) {
                    using Limits = std::numeric_limits<typename T::value_type>;
                    if (kind != ReplyMember::Kind::Number) {
                        throw ReplyError(std::string(name) + " is no number");
                    }
                    value = static_cast<typename T::value_type>(ReadReplyInteger(text, Limits::min(), Limits::max()));
                } else if constexpr (std::same_as<T, std::optional<std::string>>) {
                    if (kind != ReplyMember::Kind::Text) {
                        throw ReplyError(std::string(name) + " is no text");
                    }
                    value = text;
                } else if constexpr (std::integral<T>) {
                    using Limits = std::numeric_limits<T>;
                    value = static_cast<T>(ReadReplyInteger(text, Limits::min(), Limits::max()));
                } else {
                    value = text;
                }
            }
        };
        records.emplace_back().Serialize(fill);
    }
    return records;
}

/// The scrambled form in which the server knows a password, in hexadecimal. It is no protection by itself, and is
/// treated as the password.
std::string Encrypt(std::string_view inputStr, std::string_view key);

}  // namespace Util
