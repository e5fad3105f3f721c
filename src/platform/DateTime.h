#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time of day as a clock shows it, without a time zone. The default value, the start of year 1, stands
/// for "none". Patterns are made of yyyy, MM, dd, HH, mm, ss and zzz (milliseconds); letters in 'quotes' are literal.
struct DateTime {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;  ///< Tenths of a microsecond since the start of year 1.

    static DateTime Now();
    static DateTime UtcNow();
    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    std::string ToString(std::string_view pattern) const;
    int Year() const;
    DateTime AddSeconds(std::int64_t seconds) const { return {ticks + seconds * TICKS_PER_SECOND}; }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / TICKS_PER_SECOND;
    }

    auto operator<=>(const DateTime&) const = default;
};
