#include "editor/import/NameOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/database/DbTeam.h"

namespace {

/// What making a key costs beside its text, and what merging a club costs, in bytes of text.
constexpr std::int64_t BYTES_A_KEY = 64;
constexpr std::int64_t BYTES_A_MERGED_CLUB = 16;

}  // namespace

namespace {

std::vector<std::size_t> AllOf(const std::vector<DbTeam>& teams) {
    std::vector<std::size_t> all(teams.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

NameOrder::NameOrder(const std::vector<DbTeam>& teams) : NameOrder(teams, AllOf(teams)) {}

NameOrder::NameOrder(const std::vector<DbTeam>& teams, std::vector<std::size_t> which)
    : teams(teams), which(std::move(which)) {
    keys.reserve(this->which.size());
}

bool NameOrder::Step(std::int64_t budget) {
    const std::size_t n = which.size();
    while (!isSorted && keys.size() < n && budget > 0) {
        const std::string& name = teams[which[keys.size()]].shortName;
        keys.emplace_back(name);
        budget -= BYTES_A_KEY + std::ssize(name);
    }
    if (!isSorted && keys.size() < n) {
        return true;
    }
    if (!isSorted && order.size() < n) {
        order.resize(n);
        std::iota(order.begin(), order.end(), 0);
        merged.resize(n);
    }
    while (width < n && budget > 0) {
        Merge(budget);
    }
    if (width < n) {
        return true;
    }
    isSorted = true;
    merged = {};
    // Many keys take a while to let go of too.
    for (; !keys.empty() && budget > 0; budget -= BYTES_A_KEY) {
        keys.pop_back();
    }
    return !keys.empty();
}

std::vector<std::size_t> NameOrder::Take() {
    std::vector<std::size_t> clubs;
    clubs.reserve(order.size());
    for (const std::size_t i : order) {
        clubs.push_back(which[i]);
    }
    order.clear();
    return clubs;
}

/// Merges the pair of runs at `start`, or as much of it as the budget allows. The left run goes first among equals.
void NameOrder::Merge(std::int64_t& budget) {
    const std::size_t n = order.size();
    const std::size_t middle = std::min(start + width, n);
    const std::size_t end = std::min(start + 2 * width, n);
    if (!isMerging) {
        left = start;
        right = middle;
        out = start;
        isMerging = true;
    }
    for (; out < end && budget > 0; ++out, budget -= BYTES_A_MERGED_CLUB) {
        const bool takesLeft = right == end || (left < middle && !(keys[order[right]] < keys[order[left]]));
        merged[out] = order[takesLeft ? left++ : right++];
    }
    if (out < end) {
        return;
    }
    isMerging = false;
    start = end;
    if (start >= n) {
        start = 0;
        width *= 2;
        order.swap(merged);
    }
}

float NameOrder::PercentDone() const {
    if (which.empty() || isSorted) {
        return 100;
    }
    const auto n = static_cast<float>(which.size());
    // The keys cost about as much as the sort.
    const float sorted = order.empty() ? 0 : std::log2(static_cast<float>(width)) / std::max(std::log2(n), 1.F);
    return 50 * static_cast<float>(keys.size()) / n + 50 * std::min(sorted, 1.F);
}
