// The world maker's source of chance. It gives the same numbers with every compiler and library, which the standard
// distributions do not, so that a club is the same club in every build.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class Dice {
public:
    /// Each subject, such as a country or a crest, has its own sequence, which changes elsewhere leave alone.
    explicit Dice(std::string_view subject) {
        for (const unsigned char letter : subject) {
            state = (state ^ letter) * 0x100000001B3;  // FNV-1a
        }
    }

    int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint64_t>(limit)); }
    int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

    const auto& Pick(const auto& choices) { return choices[Next() % choices.size()]; }

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left) {
            std::swap(items[left - 1], items[Next() % left]);
        }
    }

private:
    std::uint64_t Next() {  // SplitMix64
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state = 0xCBF29CE484222325;
};
