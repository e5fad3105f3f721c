#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <type_traits>

/// Small numeric helpers of the rules.
namespace Util {

/// Truncates toward zero.
constexpr int Average(int a, int b) {
    return static_cast<int>((std::int64_t{a} + b) / 2);
}

/// Unlike std::clamp it allows crossed bounds: the minimum is tested first.
template <class T>
constexpr T Clamp(T x, std::type_identity_t<T> minValue, std::type_identity_t<T> maxValue) {
    if (x < minValue) {
        return minValue;
    }
    return x < maxValue ? x : maxValue;
}

constexpr bool IsBetween(std::int64_t x, std::int64_t min, std::int64_t max) {
    return min <= x && x <= max;
}

constexpr int SumOfArrayOfInt(std::span<const int> myArray) {
    return static_cast<int>(std::accumulate(myArray.begin(), myArray.end(), std::int64_t{0}));
}

}  // namespace Util
