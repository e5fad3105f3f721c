#pragma once

// What the rules of finance and of the transfer market have in common.

#include <cstdint>

#include "platform/Numbers.h"

/// A computer club spends only what it has beyond the salaries of this many match days.
inline constexpr int RESERVE_IN_SALARY_BILLS = 3;

/// Above this money ratio a club counts as rich: it pays higher salaries and asks less for its tickets.
inline constexpr float RICH_CLUB_MONEY_RATIO = 2;

/// How many match days the money would pay the salaries for. Infinite, or not a number, for a club that pays none.
inline float SalaryBillsCovered(std::int64_t money, std::int64_t totalSalaries) {
    return Single(money) / Single(totalSalaries);
}

/// The nearest multiple of the unit, halves going to the even one.
inline std::int64_t RoundToUnit(float value, int unit) {
    return RoundToInt(value / Single(unit)) * std::int64_t{unit};
}

inline std::int64_t RoundToHundreds(float value) {
    return RoundToUnit(value, 100);
}
