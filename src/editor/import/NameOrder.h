#pragma once

#include <cstdint>
#include <vector>

#include "platform/Text.h"

struct DbTeam;

/// The order of clubs by their short names in the dictionary order of the game's language, exactly as a stable sort
/// gives it, found a bounded step at a time: first the collation keys, each costing its text, then a merge sort whose
/// steps merge a bounded number of clubs. The clubs must not change until the order is taken.
class NameOrder {
public:
    explicit NameOrder(const std::vector<DbTeam>& teams);
    /// Only the clubs at these indexes, which it puts in order.
    NameOrder(const std::vector<DbTeam>& teams, std::vector<std::size_t> which);

    /// Works up to about `budget` bytes of text, or as much as that of sorting or of letting the keys go; false once
    /// the order is found.
    bool Step(std::int64_t budget);
    float PercentDone() const;
    /// The indexes of the clubs in order, once found.
    std::vector<std::size_t> Take();

private:
    void Merge(std::int64_t& budget);

    const std::vector<DbTeam>& teams;
    std::vector<std::size_t> which;
    std::vector<Text::SortKey> keys;  ///< Of the short names of the clubs in `which`, in its order.
    std::vector<std::size_t> order;   ///< Of `which`.
    bool isSorted = false;
    std::vector<std::size_t> merged;
    std::size_t width = 1;  ///< Of the sorted runs being merged in pairs.
    std::size_t start = 0;  ///< Of the pair of runs being merged.
    bool isMerging = false;
    std::size_t left = 0;
    std::size_t right = 0;
    std::size_t out = 0;
};
