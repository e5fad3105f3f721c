/*
 * Formats amounts and ordinals for the player, parses and checks typed or stored text, and hashes
 * text to stable numbers. The parsers build on one another: ParseColor reads each part through
 * StringInArray and StrToIntDef, which relies on ParseWholeNumber. MoneyString depends on the
 * template and symbol held here, which UpdateLanguage replaces, so it must run after a change of
 * language.
 */
#include "services/util/Texts.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/util/Arithmetic.h"

namespace {

// {0} is the amount and {1} the symbol; these defaults hold until UpdateLanguage runs.
std::string moneyStringTemplate = "{1} {0}";
std::string moneySymbol = "€";

/// Words of letters, digits and the allowed signs, with single full stops between them.
bool IsDottedWords(std::string_view text, std::string_view signs) {
    // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and are let through. The cast
    // matters because std::isalnum is undefined for negative values.
    const auto allowed = [signs](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalnum(byte) || signs.find(c) != std::string_view::npos;
    };
    return std::ranges::all_of(Text::Split(text, '.'), [&](const std::string& word) {
        return !word.empty() && std::ranges::all_of(word, allowed);
    });
}

}  // namespace

namespace Util {

std::string MoneyString(std::int64_t amount) {
    // The sign stays with the digits ("€ -1,500"), and a line never breaks between amount and symbol.
    const std::string text =
        Text::Replace(Text::Replace(moneyStringTemplate, "{0}", AttendanceString(amount)), "{1}", moneySymbol);
    return Text::Replace(text, " ", "\u00A0");
}

std::string AttendanceString(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    const std::ptrdiff_t firstDigit = amount < 0 ? 1 : 0;
    // Works from the right and stops before the first digit, so no comma follows the sign: "-1500"
    // gets one at 2 and becomes "-1,500", while for "-150" the position 1 is not beyond the first
    // digit and nothing is inserted.
    for (std::ptrdiff_t at = std::ssize(digits) - 3; at > firstDigit; at -= 3) {
        digits.insert(at, ",");
    }
    return digits;
}

std::string OrdinalString(int value, std::string_view language) {
    const std::string code = Text::ToUpper(language);
    const char* suffix = ".";
    if (code == "EN") {
        constexpr std::array SUFFIXES{"th", "st", "nd", "rd"};
        // 11 to 13 take "th" despite their last digit: 22 gives "22nd", but 112 gives "112th"
        // because 112 % 100 is 12.
        suffix = SUFFIXES[IsBetween(value % 10, 1, 3) && !IsBetween(value % 100, 11, 13) ? value % 10 : 0];
    } else if (code == "PT-PT" || code == "PT-BR") {
        suffix = "º";
    }
    return std::to_string(value) + suffix;
}

void UpdateLanguage() {
    moneyStringTemplate = LanguageController::Get_Translation("**MONEY_STRING_TEMPLATE");
    moneySymbol = LanguageController::Get_Translation("**MONEY_SYMBOL");
}

std::string TrimEndCrLf(std::string_view value) {
    for (const char lineEnd : {'\n', '\r'}) {
        // When nothing but line ends is left, find_last_not_of returns npos, and adding 1 wraps it
        // to 0, which gives an empty text.
        value = value.substr(0, value.find_last_not_of(lineEnd) + 1);
    }
    return std::string(value);
}

std::string StringInArray(const std::vector<std::string>& stringArray, std::size_t index,
                          const std::string& defaultValue) {
    return index < stringArray.size() ? Text::Trim(stringArray[index]) : defaultValue;
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view s) {
    const std::string text = Text::Trim(s);
    // std::from_chars takes a minus but no plus, so a plus is skipped here. "+-5" keeps its plus
    // and is therefore refused instead of being read as -5.
    const char* first = text.data() + (text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Trailing characters, as in "12a", and values too large for 64 bits give nothing.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

int StrToIntDef(std::string_view s, int defaultValue) {
    const std::optional<std::int64_t> value = ParseWholeNumber(s);
    // A number that parses but does not fit an int, such as 3000000000, also gives the default.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

bool IsValidEmail(std::string_view email) {
    const std::size_t at = email.find('@');
    // The split is at the first "@"; a second one falls into the domain, whose signs do not
    // include it, and fails there.
    return at != std::string_view::npos && IsDottedWords(email.substr(0, at), "!#$%&'*+-/=?^_`{|}~") &&
           IsDottedWords(email.substr(at + 1), "-_");
}

bool IsGuid(std::string_view text) {
    constexpr std::string_view GROUPED = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    constexpr std::size_t BARE_LENGTH = 32;
    const auto isDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    if (text.size() == BARE_LENGTH) {
        return std::ranges::all_of(text, isDigit);
    }
    return text.size() == GROUPED.size() &&
           std::ranges::equal(text, GROUPED, [&](char c, char shape) { return shape == '-' ? c == '-' : isDigit(c); });
}

Color ParseColor(std::string_view rgb) {
    const std::vector<std::string> parts = Text::Split(Text::Replace(rgb, ",", ";"), ';');
    const auto part = [&](std::size_t index) {
        // A missing or unreadable part becomes -1, which the range test below then rejects.
        const int value = StrToIntDef(StringInArray(parts, index, ""), -1);
        if (!IsBetween(value, 0, 255)) {
            throw std::invalid_argument("Not a colour: " + std::string(rgb));
        }
        return value;
    };
    return Color::FromBytes(part(0), part(1), part(2), parts.size() > 3 ? part(3) : 255);
}

// Units at even and odd positions feed separate halves, and a null unit ends the text. The
// arithmetic is unsigned so that overflow wraps the same way everywhere; changing a constant or
// the order changes what is derived from the hash.
std::int32_t TextHash(std::string_view text) {
    std::array<std::uint32_t, 2> halves{5381, 5381};
    const std::u16string units = Text::ToUtf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    }
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1'566'083'941U);
}

// `maxValue` must not be 0. A hash of -7 with a maximum of 5 gives 7 % 5 = 2.
int GetCheckSum(std::string_view fromString, int maxValue) {
    const std::int32_t hash = TextHash(fromString);
    // The lowest hash has no positive counterpart and stays negative.
    return (hash < 0 && hash != INT32_MIN ? -hash : hash) % maxValue;
}

}  // namespace Util
