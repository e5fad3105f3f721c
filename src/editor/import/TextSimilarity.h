#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A name made ready to be measured against many others. Names are compared by 16-bit units, and case counts. It
/// views the units, which whoever made it keeps: a club keeps those of all its names in one buffer.
class ComparableText {
public:
    ComparableText() = default;
    explicit ComparableText(std::u16string_view units);

    /// 1 for texts that the game's language holds equal, else 1 less the edit distance's share of the longer text.
    double SimilarityTo(const ComparableText& other) const;
    /// A bound that SimilarityTo never exceeds, found without measuring.
    double MostSimilarityTo(const ComparableText& other) const;
    /// What measuring against the other costs, in steps of 64 table cells.
    std::int64_t WorkAgainst(const ComparableText& other) const;
    std::size_t Units() const { return units.size(); }

private:
    friend class TextMeasure;

    std::u16string_view units;
    bool isPlainLatin = true;  ///< Two such texts are equal in every language only when they are identical.
};

/// The measure of two texts on their own.
double GetStringsSimilarityPercentage(std::string_view a, std::string_view b);

class UnitPositions;

/// One text measured against many others in a row: what the measure needs of it is worked out once. A thread holds
/// one at a time.
class TextMeasure {
public:
    explicit TextMeasure(const ComparableText& pattern);
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    ~TextMeasure();

    /// As ComparableText::SimilarityTo.
    double SimilarityTo(const ComparableText& other) const;

private:
    const ComparableText& pattern;
    std::unique_ptr<UnitPositions> positions;  ///< None for an empty text.
};
