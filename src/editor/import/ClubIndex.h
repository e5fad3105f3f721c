#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct DbTeam;

/// The clubs of a database by their IDs and, once asked, by their names, so that the many clubs of an import or of a
/// clean-up are each found without a pass over all the others. It is made a slice at a time and kept up to date by
/// whoever changes the clubs meanwhile. A club taken out is only marked, so that the places of the others stay; a
/// Rearrangement takes the marked ones out of the list at the end. The index holds no texts: its tables hold the clubs'
/// places, found by the hashes of their IDs and names and checked against the clubs themselves, in a few large blocks
/// rather than a small one for each club, which the allocator would have to gather up again later.
class ClubIndex {
public:
    /// What a club's texts cost to index, in bytes, beside the texts themselves: its lists and look-ups.
    static constexpr std::int64_t BYTES_A_CLUB = 256;
    /// What letting a club go costs, in the same bytes: each of its former IDs and players is given back on its own.
    static std::int64_t BytesToLetGo(const DbTeam& club);

    /// Room is made for `joining` clubs more.
    explicit ClubIndex(std::vector<DbTeam>& teams, std::size_t joining = 0);

    /// Indexes the IDs of the clubs up to about `budget` bytes of work, and takes what it spent; true once all are in.
    bool IndexIDs(std::int64_t& budget);
    /// The same for the names, which the duplicate cleaner compares. The IDs go first.
    bool IndexNames(std::int64_t& budget);

    /// The first club still there that has the ID now and passes the test; -1 when there is none.
    int FirstWithID(std::string_view id, const std::function<bool(int)>& test) const;
    int FirstWithID(std::string_view id) const;
    bool HasID(std::string_view id) const { return FirstWithID(id) >= 0; }
    /// The clubs of that name key, first to last, the removed among them.
    std::vector<int> Namesakes(const std::string& nameKey) const;
    /// The same without looking at the names: now and then another club, whose name has the same hash, is among them.
    std::vector<int> LikelyNamesakes(const std::string& nameKey) const;

    /// After the club at `index` took another ID.
    void IDChanged(int index);
    /// After a club joined the end of the list. Its name is indexed only if the names have not been yet.
    void Appended();
    void Remove(int index);
    bool IsRemoved(int index) const { return removed[index]; }
    /// The clubs that are still there, in list order, then the removed ones, whose number is `removedCount`.
    std::vector<std::size_t> KeptThenRemoved(std::size_t& removedCount) const;

private:
    /// Places of clubs by a hash, with open addressing; -1 is a free place.
    struct Table {
        std::vector<int> places;
        std::size_t used = 0;

        void Insert(std::uint64_t hash, int index, const std::function<std::uint64_t(int)>& hashOf);
        template <class Visit>
        void ForEach(std::uint64_t hash, Visit visit) const;
    };

    std::uint64_t IDHash(int index) const;

    std::vector<DbTeam>& teams;
    Table byID;
    Table byName;
    std::vector<std::uint64_t> nameHashes;  ///< Of each club indexed by name.
    std::vector<bool> removed;
    std::size_t idsIndexed = 0;
    std::size_t namesIndexed = 0;
    std::size_t joining;
};

/// Puts clubs into another order in place and then drops the last of them, a bounded number of clubs a step. The clubs
/// only trade places, so that between two steps the list holds every club once, whole.
class Rearrangement {
public:
    /// The club at `order[k]` goes to place k; the last `dropped` of them are then taken out of the list.
    Rearrangement(std::vector<DbTeam>& teams, std::vector<std::size_t> order, std::size_t dropped);

    /// Works up to about `budget` bytes; false once the clubs are in their places and the dropped ones gone.
    bool Step(std::int64_t budget);
    float PercentDone() const;

private:
    std::vector<DbTeam>& teams;
    std::vector<std::size_t> order;
    std::size_t dropped;
    std::vector<bool> placed;
    std::size_t start = 0;  ///< Of the cycle of places being followed.
    std::size_t place = 0;  ///< In it.
    bool isInCycle = false;
};
