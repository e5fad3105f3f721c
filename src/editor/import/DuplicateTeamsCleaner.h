#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class ClubIndex;
class Rearrangement;
struct DbTeam;
struct DbTeams;

/// Finds clubs that the local database holds twice, under two IDs, and merges each pair into its newer club. The pairs
/// a player turns down are remembered and not offered again, except by the team editor.
namespace DuplicateTeamsCleaner {

struct DuplicatePair {
    std::string keptTeamID;
    std::string removedTeamID;

    bool operator==(const DuplicatePair&) const = default;
};

/// What the question about a pair says of one of its clubs, taken when the pair was found.
struct ClubSummary {
    std::string shortName;
    std::string teamVersion;
    int countryIndex = -1;
    int regionIndex = -1;
    std::string countryCode;
    std::size_t players = 0;
};

/// Pairs of clubs with the same names in the same country and region, unless one once had the other's ID. The clubs
/// are read a slice at a time, and what the pairing needs of them is copied: the list may change between two slices
/// without harm, and a pair is looked up again by its IDs when it is merged. Of the former IDs, which may be a thousand
/// a club, only a hash of each is kept.
class DuplicateSearch {
public:
    DuplicateSearch(const DbTeams& teams, bool includeDeclined);

    /// Works up to about `budget` bytes of the clubs' texts; true once every pair is found.
    bool Step(std::int64_t budget);

    std::vector<DuplicatePair> pairs;
    /// Of each pair, the kept club and the removed one.
    std::vector<std::pair<ClubSummary, ClubSummary>> summaries;

private:
    struct Club {
        std::string teamID;
        std::uint64_t idHash = 0;
        std::string regionCode;
        std::vector<std::uint64_t> formerIDHashes;  ///< Of its former IDs, of which it may have a thousand.
        std::int64_t version = 0;
        bool isGuid = false;
        int index = 0;  ///< In the list when it was read.
    };
    using Group = std::vector<int>;  ///< Of `clubs`.

    void BeginGroup();
    bool PairGroup(std::int64_t& budget);
    ClubSummary SummaryOf(const Club& club) const;

    const DbTeams& teams;
    std::set<std::string> declined;
    std::vector<Club> clubs;
    bool isRead = false;  ///< Every club, as the list was.
    std::unordered_map<std::string, std::size_t> groupOfName;
    std::vector<Group> groups;  ///< Of namesakes, in the order of their first clubs.
    std::size_t groupsDone = 0;
    std::vector<Group> regions;  ///< Of the group being paired.
    std::size_t regionsDone = 0;
    std::size_t nextInRegion = 0;
    int kept = -1;
};

/// The whole search at once, for a small list or a test.
std::vector<DuplicatePair> FindDuplicates(const DbTeams& teams, bool includeDeclined);
void Decline(const std::vector<DuplicatePair>& pairs);

/// The country and the names by which namesakes are known: without the blanks around them, in capitals.
std::string NameKey(const DbTeam& team);
/// The kept club takes over the other's IDs, and its saved logo when it has none.
void MergeInto(DbTeam& kept, const DbTeam& removed);
/// Merges into a club that was just imported its copies that are neither newer nor edited, nor among the `kept`:
/// the clubs that the same import has brought in too. The index has the names; the copies are removed from it. The
/// namesakes are gone through from the last to the first a slice at a time, since there may be thousands, each with a
/// thousand former IDs; the tests go by the imported club as it was before these merges.
class OlderCopiesMerge {
public:
    OlderCopiesMerge(std::vector<DbTeam>& teams, ClubIndex& index, const std::string& updatedTeamID,
                     const std::set<std::string>& kept);

    /// Works up to about `budget` bytes and takes what it spent; true once every copy is merged.
    bool Step(std::int64_t& budget);

private:
    bool IsOlderCopy(const DbTeam& team) const;

    std::vector<DbTeam>& teams;
    ClubIndex& index;
    const std::set<std::string>& kept;
    int importedIndex = -1;
    /// What the tests need of the imported club, as it was.
    std::string nameKey;
    std::string teamID;
    std::string countryCode;
    std::string regionCode;
    std::int64_t version = 0;
    std::vector<std::string> previousTeamIDs;
    std::vector<int> namesakes;  ///< The last first; those not yet gone through are at the end.
};

/// Merges the pairs whose clubs are still there, a slice at a time, and counts them. A merge cut off, as by the
/// game's end, is finished when it goes.
class DuplicateMerge {
public:
    DuplicateMerge(std::vector<DbTeam>& teams, std::vector<DuplicatePair> pairs);
    DuplicateMerge(const DuplicateMerge&) = delete;
    DuplicateMerge& operator=(const DuplicateMerge&) = delete;
    ~DuplicateMerge();

    /// Works up to about `budget` bytes; false once every pair is merged and the merged clubs are out of the list.
    bool Step(std::int64_t budget);
    float PercentDone() const;
    int Count() const { return count; }

private:
    std::vector<DbTeam>& teams;
    std::unique_ptr<ClubIndex> index;
    const std::vector<DuplicatePair> pairs;
    std::size_t pairsDone = 0;
    std::unique_ptr<Rearrangement> dropping;  ///< The merged clubs, once every pair is merged.
    bool isDone = false;
    int count = 0;
};

/// Offers to merge the duplicates of the local database, all at once or one by one. `onTeamsChanged` may be empty; it
/// runs after a merge, when the player has read the result. The search goes a slice a frame beside what the player
/// does meanwhile.
void CheckAndAsk(bool includeDeclined, std::function<void()> onTeamsChanged, bool showWhenNoneFound);
/// Whether a search that CheckAndAsk started is still going.
bool IsSearching();

}  // namespace DuplicateTeamsCleaner
