#pragma once

#include <cstdint>
#include <string>

/// A small, fast pseudo-random generator (SplitMix64) that gives the same sequence for a seed on every machine.
class RandomGenerator {
public:
    /// Seeded unpredictably.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// From `minValue` up to but not including `maxValue`; `minValue` when the range is empty.
    int Range(int minValue, int maxValue) {
        const std::int64_t span = std::int64_t{maxValue} - minValue;
        const std::uint64_t offset = span > 0 ? ((Next() >> 32) * static_cast<std::uint64_t>(span)) >> 32 : 0;
        return static_cast<int>(minValue + static_cast<std::int64_t>(offset));
    }

    /// In [0, 1).
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// In [0, 1], both ends included.
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

private:
    std::uint64_t Next() {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state;
};

/// The general random source, from which the match engine draws minute by minute. The other rules use Util's.
namespace Random {

inline RandomGenerator generator;

inline int Range(int minValue, int maxValue) {
    return generator.Range(minValue, maxValue);
}

inline float Range(float minValue, float maxValue) {
    return minValue + (maxValue - minValue) * generator.Value();
}

inline float Value() {
    return generator.Value();
}

/// A fresh GUID in lower case with hyphens; no seed makes it repeat.
std::string NewGuid();

}  // namespace Random
