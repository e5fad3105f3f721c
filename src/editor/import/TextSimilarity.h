#pragma once

#include <string>
#include <string_view>

/// A name made ready to be measured against many others. Names are compared by 16-bit units, and case counts.
class ComparableText {
public:
    explicit ComparableText(std::string_view text);

    /// 1 for texts that the game's language holds equal, else 1 less the edit distance's share of the longer text.
    double SimilarityTo(const ComparableText& other) const;

private:
    std::string text;
    std::u16string units;
    bool isPlainLatin;  ///< Two such texts are equal in every language only when they are identical.
};
