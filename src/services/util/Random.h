#pragma once

#include "platform/Random.h"

/// The one generator behind the game's rules. Tests and benchmarks seed it.
namespace Util {

inline RandomGenerator randGenerator;

/// From 0 up to but not including `maxValue`; 0 when `maxValue` is 0.
inline int GetRandomInt(int maxValue) {
    return randGenerator.Range(0, maxValue);
}

inline int GetRandomInt(int minValue, int maxValue) {
    return randGenerator.Range(minValue, maxValue);
}

/// In [0, 1).
inline double GetRandomDouble() {
    return randGenerator.NextDouble();
}

}  // namespace Util
