#include "editor/import/TextSimilarity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Text.h"

namespace {

bool IsPlainLatin(char16_t unit) {
    return (unit >= u' ' && unit <= u'~') || (unit >= u'À' && unit <= u'ɏ');
}

constexpr std::size_t WORD_BITS = 64;

}  // namespace

/// For each stretch of 64 units of a text, where each unit occurs in it: bit i of a mask stands for the unit i of the
/// stretch. Units below 256 are looked up directly; the few others of a stretch are kept in a small open table. The
/// tables of a thread are kept from one text to the next, and only what a text has set is cleared after it.
class UnitPositions {
public:
    explicit UnitPositions(std::u16string_view pattern) : pattern(pattern), blocks(BlocksOf(pattern.size())) {
        Tables& tables = OwnTables();
        if (tables.latin.size() < blocks * LATIN) {
            tables.latin.resize(blocks * LATIN, 0);
            tables.otherUnits.resize(blocks * OTHER_SLOTS, 0);
            tables.otherMasks.resize(blocks * OTHER_SLOTS, 0);
        }
        latin = tables.latin.data();
        otherUnits = tables.otherUnits.data();
        otherMasks = tables.otherMasks.data();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const std::size_t block = i / WORD_BITS;
            const std::uint64_t bit = std::uint64_t{1} << (i % WORD_BITS);
            if (const char16_t unit = pattern[i]; unit < LATIN) {
                latin[block * LATIN + unit] |= bit;
            } else {
                otherMasks[Slot(block, unit)] |= bit;
            }
        }
    }

    UnitPositions(const UnitPositions&) = delete;
    UnitPositions& operator=(const UnitPositions&) = delete;

    ~UnitPositions() {
        std::size_t clearedBlock = blocks;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const std::size_t block = i / WORD_BITS;
            if (const char16_t unit = pattern[i]; unit < LATIN) {
                latin[block * LATIN + unit] = 0;
            } else if (block != clearedBlock) {
                std::fill_n(otherUnits + block * OTHER_SLOTS, OTHER_SLOTS, 0);
                std::fill_n(otherMasks + block * OTHER_SLOTS, OTHER_SLOTS, 0);
                clearedBlock = block;
            }
        }
    }

    static std::size_t BlocksOf(std::size_t units) { return (units + WORD_BITS - 1) / WORD_BITS; }

    std::size_t Blocks() const { return blocks; }

    std::uint64_t Mask(std::size_t block, char16_t unit) const {
        if (unit < LATIN) {
            return latin[block * LATIN + unit];
        }
        for (std::size_t probe = Hash(unit);; probe = (probe + 1) % OTHER_SLOTS) {
            const std::size_t slot = block * OTHER_SLOTS + probe;
            if (otherUnits[slot] == 0) {
                return 0;
            }
            if (otherUnits[slot] == unit) {
                return otherMasks[slot];
            }
        }
    }

private:
    static constexpr std::size_t LATIN = 256;
    static constexpr std::size_t OTHER_SLOTS = 128;  ///< Twice the most units a stretch can hold.

    struct Tables {
        std::vector<std::uint64_t> latin;
        std::vector<char16_t> otherUnits;  ///< 0 for a free slot; no unit below 256 is ever stored here.
        std::vector<std::uint64_t> otherMasks;
    };

    static Tables& OwnTables() {
        thread_local Tables tables;
        return tables;
    }

    static std::size_t Hash(char16_t unit) { return (unit * std::size_t{40503}) % OTHER_SLOTS; }

    /// The slot of a unit of 256 or more, taken when it is new.
    std::size_t Slot(std::size_t block, char16_t unit) {
        for (std::size_t probe = Hash(unit);; probe = (probe + 1) % OTHER_SLOTS) {
            const std::size_t slot = block * OTHER_SLOTS + probe;
            if (otherUnits[slot] == 0 || otherUnits[slot] == unit) {
                otherUnits[slot] = unit;
                return slot;
            }
        }
    }

    std::u16string_view pattern;
    std::size_t blocks;
    std::uint64_t* latin;
    char16_t* otherUnits;
    std::uint64_t* otherMasks;
};

namespace {

/// The Levenshtein distance from the pattern: how many units must be inserted, deleted or replaced to turn it into
/// the text. The column of the distance table that belongs to each unit of the text is worked out 64 cells at a time,
/// from the vertical differences between neighbouring cells, which are kept as bits.
int Distance(const UnitPositions& positions, std::size_t patternLength, std::u16string_view text) {
    const std::size_t blocks = positions.Blocks();
    thread_local std::vector<std::uint64_t> up;    // The cell below is one more than this one.
    thread_local std::vector<std::uint64_t> down;  // The cell below is one less.
    up.assign(blocks, ~std::uint64_t{0});
    down.assign(blocks, 0);
    const std::uint64_t lastBit = std::uint64_t{1} << ((patternLength - 1) % WORD_BITS);
    int distance = static_cast<int>(patternLength);
    for (const char16_t unit : text) {
        std::uint64_t rightUpCarry = 1;  // The top row of the table counts up by one a unit.
        std::uint64_t rightDownCarry = 0;
        for (std::size_t block = 0; block < blocks; ++block) {
            const std::uint64_t matches = positions.Mask(block, unit);
            const std::uint64_t vp = up[block];
            const std::uint64_t vn = down[block];
            const std::uint64_t x = matches | rightDownCarry;
            const std::uint64_t diagonalZero = (((x & vp) + vp) ^ vp) | x | vn;
            std::uint64_t rightUp = vn | ~(diagonalZero | vp);
            std::uint64_t rightDown = vp & diagonalZero;
            const std::uint64_t upIn = rightUpCarry;
            const std::uint64_t downIn = rightDownCarry;
            if (block + 1 < blocks) {
                rightUpCarry = rightUp >> (WORD_BITS - 1);
                rightDownCarry = rightDown >> (WORD_BITS - 1);
            } else {
                rightUpCarry = (rightUp & lastBit) != 0 ? 1 : 0;
                rightDownCarry = (rightDown & lastBit) != 0 ? 1 : 0;
            }
            rightUp = (rightUp << 1) | upIn;
            rightDown = (rightDown << 1) | downIn;
            up[block] = rightDown | ~(diagonalZero | rightUp);
            down[block] = rightUp & diagonalZero;
        }
        distance += static_cast<int>(rightUpCarry) - static_cast<int>(rightDownCarry);
    }
    return distance;
}

}  // namespace

ComparableText::ComparableText(std::u16string_view units)
    : units(units), isPlainLatin(std::ranges::all_of(units, IsPlainLatin)) {}

double GetStringsSimilarityPercentage(std::string_view a, std::string_view b) {
    const std::u16string unitsOfA = Text::ToUtf16(a);
    const std::u16string unitsOfB = Text::ToUtf16(b);
    return ComparableText(unitsOfA).SimilarityTo(ComparableText(unitsOfB));
}

double ComparableText::MostSimilarityTo(const ComparableText& other) const {
    if (units == other.units || !(isPlainLatin && other.isPlainLatin)) {
        return 1;
    }
    const std::size_t longer = std::max(units.size(), other.units.size());
    const std::size_t shorter = std::min(units.size(), other.units.size());
    // The distance is at least the difference in length.
    return 1 - static_cast<double>(longer - shorter) / static_cast<double>(longer);
}

std::int64_t ComparableText::WorkAgainst(const ComparableText& other) const {
    return static_cast<std::int64_t>(UnitPositions::BlocksOf(units.size()) * other.units.size() + 1);
}

double ComparableText::SimilarityTo(const ComparableText& other) const {
    return TextMeasure(*this).SimilarityTo(other);
}

TextMeasure::TextMeasure(const ComparableText& pattern)
    : pattern(pattern), positions(pattern.units.empty() ? nullptr : std::make_unique<UnitPositions>(pattern.units)) {}

TextMeasure::~TextMeasure() = default;

double TextMeasure::SimilarityTo(const ComparableText& other) const {
    if (pattern.units == other.units) {
        return 1;
    }
    if (pattern.units.empty() || other.units.empty()) {
        return 0;
    }
    if (!(pattern.isPlainLatin && other.isPlainLatin) && Text::Compare(pattern.units, other.units) == 0) {
        return 1;
    }
    const auto longerLength = static_cast<double>(std::max(pattern.units.size(), other.units.size()));
    return 1 - Distance(*positions, pattern.units.size(), other.units) / longerLength;
}
