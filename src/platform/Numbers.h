#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// The conversions from fractions to whole numbers that the rules use. Unlike a cast they are defined for every input:
/// NaN gives 0, and whatever is out of range gives the nearest limit.

template <class Whole>
constexpr Whole Truncate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<double>(Limits::min())) {
        return static_cast<Whole>(value);
    }
    return value < 0 ? Limits::min() : 0;
}

constexpr int TruncateToInt(double value) {
    return Truncate<int>(value);
}

constexpr std::int64_t TruncateToInt64(double value) {
    return Truncate<std::int64_t>(value);
}

inline double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return TruncateToInt(RoundHalfToEven(value));
}

inline std::int64_t RoundToInt64(double value) {
    return TruncateToInt64(RoundHalfToEven(value));
}

/// Marks a step of a formula that is taken in single precision.
template <class Number>
constexpr float Single(Number value) {
    return static_cast<float>(value);
}
