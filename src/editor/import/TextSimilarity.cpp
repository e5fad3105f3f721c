#include "editor/import/TextSimilarity.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace {

bool IsPlainLatin(char16_t unit) {
    return (unit >= u' ' && unit <= u'~') || (unit >= u'À' && unit <= u'ɏ');
}

/// The Levenshtein distance: how many units must be inserted, deleted or replaced to turn one text into the other.
int CompareStrings(std::u16string_view s, std::u16string_view t) {
    std::vector<int> row(t.size());  // The distances from the part of s read so far to each start of t.
    std::iota(row.begin(), row.end(), 1);
    int distance = static_cast<int>(t.size());
    int unitsRead = 0;
    for (const char16_t unit : s) {
        int diagonal = unitsRead;
        distance = ++unitsRead;
        for (std::size_t j = 0; j < t.size(); ++j) {
            distance = std::min(std::min(distance, row[j]) + 1, diagonal + (unit == t[j] ? 0 : 1));
            diagonal = std::exchange(row[j], distance);
        }
    }
    return distance;
}

}  // namespace

ComparableText::ComparableText(std::string_view text)
    : text(text), units(Text::ToUtf16(this->text)), isPlainLatin(std::ranges::all_of(units, IsPlainLatin)) {}

double ComparableText::SimilarityTo(const ComparableText& other) const {
    if (units == other.units) {
        return 1;
    }
    if (units.empty() || other.units.empty()) {
        return 0;
    }
    if (!(isPlainLatin && other.isPlainLatin) && Text::Compare(text, other.text) == 0) {
        return 1;
    }
    const auto longerLength = static_cast<double>(std::max(units.size(), other.units.size()));
    return 1 - CompareStrings(units, other.units) / longerLength;
}
