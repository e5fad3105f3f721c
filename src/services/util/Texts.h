#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

/// Numbers written as the player reads them, and values read from texts.
namespace Util {

/// With the symbol and in the order of the active language, joined by a no-break space: "€ 1,500", "€ -1,500",
/// "1,500 €".
std::string MoneyString(std::int64_t amount);
/// Digits grouped in threes by commas in every language: "35,000", "-1,500".
std::string AttendanceString(std::int64_t amount);
/// "2nd", "2º" or "2.".
std::string OrdinalString(int value, std::string_view language);

/// Takes the money template and the symbol from the active language.
void UpdateLanguage();

std::string TrimEndCrLf(std::string_view value);
/// The trimmed element, or the default beyond the end.
std::string StringInArray(const std::vector<std::string>& stringArray, std::size_t index,
                          const std::string& defaultValue);
/// A decimal number with an optional sign and surrounding white space; nothing for any other text.
std::optional<std::int64_t> ParseWholeNumber(std::string_view s);
int StrToIntDef(std::string_view s, int defaultValue);
/// A bare address: no display name, brackets or spaces.
bool IsValidEmail(std::string_view email);
/// 32 hexadecimal digits of either case, bare or in groups of 8-4-4-4-12 joined by hyphens. Nothing else, so that
/// GUIDs can be joined with "," and sent as they are.
bool IsGuid(std::string_view text);

/// Three or four numbers from 0 to 255 between ";" or ",". Throws std::invalid_argument for anything else.
Color ParseColor(std::string_view rgb);

/// The same on every device and run: players' hidden qualities come from it.
std::int32_t TextHash(std::string_view text);
/// The hash's absolute value modulo `maxValue`.
int GetCheckSum(std::string_view fromString, int maxValue);

}  // namespace Util
