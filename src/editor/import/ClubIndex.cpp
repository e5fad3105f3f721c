/*
 * Finds clubs by hashed ID or name and reorders their list, both in slices limited by a budget.
 * IndexIDs and then IndexNames are called until they return true; look-ups collect candidate
 * places from a table, check them and sort them into list order. Changes to the list are reported
 * through IDChanged, Appended and Remove, and removal only sets a mark, so places stay valid. At
 * the end KeptThenRemoved yields the order and the count that a Rearrangement needs to move the
 * marked clubs to the end and drop them.
 */
#include "editor/import/ClubIndex.h"

#include <algorithm>
#include <bit>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "model/database/DbTeam.h"

namespace {

std::uint64_t HashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

/// A table of at least twice as many places as entries, a power of two.
std::size_t SlotsFor(std::size_t entries) {
    // For 9 entries, 18 rounds up to 32 places; 8 entries or fewer get 16.
    return std::bit_ceil(std::max<std::size_t>(2 * entries, 16));
}

}  // namespace

void ClubIndex::Table::Insert(std::uint64_t hash, int index, const std::function<std::uint64_t(int)>& hashOf) {
    // At least half the places stay free, so every probe meets a free one and ends. With 16 places
    // the ninth entry makes the table grow to 32, and the old entries are entered again because
    // their slots depend on the size.
    if (2 * (used + 1) > places.size()) {
        std::vector<int> old = std::exchange(places, std::vector<int>(SlotsFor(used + 1), -1));
        used = 0;
        for (const int entry : old) {
            if (entry >= 0) {
                Insert(hashOf(entry), entry, hashOf);
            }
        }
    }
    const std::size_t mask = places.size() - 1;
    std::size_t slot = hash & mask;
    while (places[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    places[slot] = index;
    ++used;
}

/// Every place entered under the hash, and some others: the caller checks the club.
template <class Visit>
void ClubIndex::Table::ForEach(std::uint64_t hash, Visit visit) const {
    // Without places the mask would wrap around to the largest value and the look-up would read
    // out of range.
    if (places.empty()) {
        return;
    }
    const std::size_t mask = places.size() - 1;
    // Entries are never taken out of a table, so a free place proves that nothing further along
    // belongs to this hash.
    for (std::size_t slot = hash & mask; places[slot] >= 0; slot = (slot + 1) & mask) {
        visit(places[slot]);
    }
}

std::int64_t ClubIndex::BytesToLetGo(const DbTeam& club) {
    constexpr std::int64_t BYTES_A_PIECE = 16;  // About what freeing a piece costs beside reading as many bytes.
    return BYTES_A_CLUB + BYTES_A_PIECE * std::ssize(club.previousTeamIDs) + BYTES_A_PIECE * std::ssize(club.players);
}

ClubIndex::ClubIndex(std::vector<DbTeam>& teams, std::size_t joining)
    : teams(teams), removed(teams.size(), false), joining(joining) {}

std::uint64_t ClubIndex::IDHash(int index) const {
    return HashOf(teams[index].teamID);
}

bool ClubIndex::IndexIDs(std::int64_t& budget) {
    // Room for the joining clubs is made at once, so that entering them need not rebuild the table
    // in the middle of a slice.
    if (byID.places.empty()) {
        byID.places.assign(SlotsFor(teams.size() + joining), -1);
    }
    const auto hashOf = [this](int index) { return IDHash(index); };
    for (; idsIndexed < teams.size() && budget > 0; ++idsIndexed) {
        byID.Insert(IDHash(static_cast<int>(idsIndexed)), static_cast<int>(idsIndexed), hashOf);
        budget -= BYTES_A_CLUB + std::ssize(teams[idsIndexed].teamID);
    }
    return idsIndexed >= teams.size();
}

bool ClubIndex::IndexNames(std::int64_t& budget) {
    // Both passes draw on one budget: what the IDs leave over in this call goes to the names.
    if (!IndexIDs(budget)) {
        return false;
    }
    if (byName.places.empty()) {
        byName.places.assign(SlotsFor(teams.size()), -1);
        nameHashes.reserve(teams.size());
    }
    const auto hashOf = [this](int index) { return nameHashes[index]; };
    for (; namesIndexed < teams.size() && budget > 0; ++namesIndexed) {
        const DbTeam& team = teams[namesIndexed];
        // Clubs are taken in list order, so the hash lands at the club's own place in nameHashes.
        // Growing the table then needs no name key worked out again.
        nameHashes.push_back(HashOf(DuplicateTeamsCleaner::NameKey(team)));
        byName.Insert(nameHashes.back(), static_cast<int>(namesIndexed), hashOf);
        budget -= BYTES_A_CLUB + std::ssize(team.shortName) + std::ssize(team.longName);
    }
    return namesIndexed >= teams.size();
}

int ClubIndex::FirstWithID(std::string_view id, const std::function<bool(int)>& test) const {
    std::vector<int> found;
    byID.ForEach(HashOf(id), [&](int index) {
        // Skips clubs marked as removed, entries left from a former ID and other IDs that share
        // the slots.
        if (!removed[index] && teams[index].teamID == id) {
            found.push_back(index);
        }
    });
    // The table yields places in probe order, so sorting is what makes the result the first in the
    // list. It also makes a place that was entered twice harmless.
    std::ranges::sort(found);
    const auto first = std::ranges::find_if(found, test);
    return first == found.end() ? -1 : *first;
}

int ClubIndex::FirstWithID(std::string_view id) const {
    return FirstWithID(id, [](int) { return true; });
}

std::vector<int> ClubIndex::Namesakes(const std::string& nameKey) const {
    std::vector<int> found = LikelyNamesakes(nameKey);
    // Compares the keys as they are now, which drops clubs with merely the same hash and clubs
    // renamed since they were indexed.
    std::erase_if(found, [&](int index) { return DuplicateTeamsCleaner::NameKey(teams[index]) != nameKey; });
    return found;
}

std::vector<int> ClubIndex::LikelyNamesakes(const std::string& nameKey) const {
    const std::uint64_t hash = HashOf(nameKey);
    std::vector<int> found;
    byName.ForEach(hash, [&](int index) {
        if (nameHashes[index] == hash) {
            found.push_back(index);
        }
    });
    std::ranges::sort(found);
    return found;
}

void ClubIndex::IDChanged(int index) {
    // Before the indexing has come to it, the club is indexed when it does; its entry under the former ID no longer
    // matches it and is passed over.
    if (static_cast<std::size_t>(index) < idsIndexed) {
        byID.Insert(IDHash(index), index, [this](int entry) { return IDHash(entry); });
    }
}

void ClubIndex::Appended() {
    removed.push_back(false);
    // Called once the club is in the list. If five clubs were all indexed, the sixth stands at
    // place 5 and idsIndexed is 5; it must become 6 first, or IDChanged would pass the club over.
    // If indexing is still under way, IndexIDs reaches the club later.
    if (idsIndexed == teams.size() - 1) {
        ++idsIndexed;
        IDChanged(static_cast<int>(teams.size()) - 1);
    }
}

void ClubIndex::Remove(int index) {
    removed[index] = true;
}

std::vector<std::size_t> ClubIndex::KeptThenRemoved(std::size_t& removedCount) const {
    std::vector<std::size_t> order;
    order.reserve(teams.size());
    // Two passes keep the list order within each group: with only club 1 of three removed, the
    // order is 0, 2, 1 and the count 1.
    for (const bool isRemoved : {false, true}) {
        for (std::size_t i = 0; i < teams.size(); ++i) {
            if (removed[i] == isRemoved) {
                order.push_back(i);
            }
        }
    }
    removedCount = static_cast<std::size_t>(std::ranges::count(removed, true));
    return order;
}

// The order must name each place of the list exactly once, or the cycles followed in Step would
// not close.
Rearrangement::Rearrangement(std::vector<DbTeam>& teams, std::vector<std::size_t> order, std::size_t dropped)
    : teams(teams), order(std::move(order)), dropped(dropped), placed(teams.size(), false) {}

bool Rearrangement::Step(std::int64_t budget) {
    // Each cycle of places is followed by swaps: after each, one more club stands where it goes.
    for (; start < order.size() && budget > 0; budget -= ClubIndex::BYTES_A_CLUB) {
        if (!isInCycle) {
            // The club already stands right, or an earlier cycle that began at a lower place put
            // it there.
            if (placed[start] || order[start] == start) {
                placed[start] = true;
                ++start;
                continue;
            }
            place = start;
            isInCycle = true;
        }
        const std::size_t from = order[place];
        placed[place] = true;
        // The cycle is closed: the swaps before have already brought the first club here.
        if (from == start) {
            isInCycle = false;
            ++start;
            continue;
        }
        // For clubs A, B, C and the order 1, 2, 0, the swaps give B, A, C and then B, C, A. The
        // displaced club waits at the place that is filled next, so a step may end between swaps.
        std::swap(teams[place], teams[from]);
        place = from;
    }
    if (start < order.size()) {
        return true;
    }
    // Starts only when all clubs are in place, since the ones to drop are last only then. Taking
    // them from the end moves no other club.
    for (; dropped > 0 && budget > 0; --dropped) {
        budget -= ClubIndex::BytesToLetGo(teams.back());
        teams.pop_back();
    }
    return dropped > 0;
}

float Rearrangement::PercentDone() const {
    // Counts places passed, not clubs dropped, so it already stands at 100 while the dropping goes
    // on. The lower bound of 1 avoids dividing by zero for an empty list.
    return 100.F * static_cast<float>(start) / static_cast<float>(std::max<std::size_t>(order.size(), 1));
}
