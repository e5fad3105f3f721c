/*
 * Converts between the game's records and the server's text formats. Outgoing values pass through
 * EscapeUrl, and passwords through Encrypt. Incoming JSON is reduced by ReadReplyFields to maps of
 * scalar members, from which ReadRecords fills typed fields, using ReadReplyInteger for the
 * numbers. Malformed JSON replies end in ReplyError, whereas ReadGUID answers with an empty
 * string.
 */
#include "online/WebRecords.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Text.h"

namespace {

constexpr std::string_view RESERVED_CHARACTERS = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

// Two bytes per UTF-16 unit, low byte first: "A" gives 65, 0.
std::vector<int> Utf16Bytes(std::string_view text) {
    std::vector<int> bytes;
    for (const char16_t unit : Text::ToUtf16(text)) {
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

Util::ReplyFields ScalarMembers(const nlohmann::json& element) {
    if (!element.is_object()) {
        throw Util::ReplyError("a record is not an object");
    }
    Util::ReplyFields members;
    // Nulls, arrays and nested objects are left out, so their fields keep the defaults.
    for (const auto& [name, value] : element.items()) {
        using enum Util::ReplyMember::Kind;
        if (value.is_string()) {
            members[name] = {value.get<std::string>(), Text};
        } else if (value.is_boolean()) {
            // Written as digits so that integer fields can read them; the kind still lets optional
            // fields refuse a boolean.
            members[name] = {value.get<bool>() ? "1" : "0", Boolean};
        } else if (value.is_number()) {
            members[name] = {value.dump(), Number};
        }
    }
    return members;
}

}  // namespace

namespace Util {

// Works byte by byte, so a character outside ASCII becomes several escapes. "a b&c" gives
// "a+b%26c".
std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ') {
            escaped += '+';
        } else if (byte < ' ' || byte > '~' || RESERVED_CHARACTERS.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{0:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string ReadGUID(std::string_view webAnswer) {
    const std::vector<std::string> lines = Text::Split(webAnswer, '\n');
    if (lines.size() < 2) {
        return {};
    }
    // The id is the second of exactly two parts on the second line: "x\ny;abc" gives "abc".
    const std::vector<std::string> parts = Text::Split(lines[1], ';');
    return parts.size() == 2 ? Text::Trim(parts[1]) : std::string();
}

std::vector<ReplyFields> ReadReplyFields(std::string_view json) {
    // With exceptions turned off, invalid JSON yields a discarded value, which is neither object
    // nor array and so is rejected below.
    const auto reply = nlohmann::json::parse(json, nullptr, false);
    if (!reply.is_object() && !reply.is_array()) {
        throw ReplyError("the reply is no JSON object or array");
    }
    // A top-level array has no "data" member, so it counts as a reply without records.
    const auto data = reply.find("data");
    if (data == reply.end() || data->is_null()) {
        return {};
    }
    if (!data->is_array()) {
        throw ReplyError("\"data\" is no array");
    }
    std::vector<ReplyFields> records;
    for (const nlohmann::json& element : *data) {
        records.push_back(ScalarMembers(element));
    }
    return records;
}

std::int64_t ReadReplyInteger(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    // Whole numbers may come with a decimal part: "12.0" is read as 12, while "12.5" throws.
    if (text.ends_with(".0")) {
        text.remove_suffix(2);
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An absent text gives 0 without a range check, even when 0 lies outside the limits.
    if (!IsAbsentText(text) && (error != std::errc() || stop != end || value < lowest || value > highest)) {
        throw ReplyError("a number is malformed or out of range");
    }
    return value;
}

std::string Encrypt(std::string_view inputStr, std::string_view key) {
    // An empty key becomes a single 0, because the modulo on the key's size below needs at least
    // one byte.
    const std::vector<int> keyBytes = key.empty() ? std::vector{0} : Utf16Bytes(key);
    std::vector<int> bytes = Utf16Bytes(inputStr);
    std::size_t keyPosition = 0;
    for (std::size_t pass = 0; pass < bytes.size(); ++pass) {
        // Each pass works from a copy, so that every byte is combined with its neighbour's value
        // from before the pass. The last byte wraps round to the first.
        const std::vector<int> before = bytes;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const int sum = before[i] + before[(i + 1) % before.size()];
            const int keyed = (sum >= 48 ? sum - 48 : sum + 207) + keyBytes[keyPosition];
            // Brings larger values back into 1 to 255: a sum of 300 and a key byte of 100 give 252
            // + 100 = 352, which becomes 97.
            bytes[i] = keyed <= 255 ? keyed : (keyed - 1) % 255 + 1;
            // Runs on from one pass to the next without restarting, so the result depends on the
            // order of both loops.
            keyPosition = (keyPosition + 1) % keyBytes.size();
        }
    }
    std::string hexadecimal;
    for (const int byte : bytes) {
        hexadecimal += fmt::format("{0:02X}", byte);
    }
    return hexadecimal;
}

}  // namespace Util
