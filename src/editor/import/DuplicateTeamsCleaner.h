#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

struct DbTeams;

/// Finds clubs that the local database holds twice, under two IDs, and merges each pair into its newer club. The pairs
/// a player turns down are remembered and not offered again, except by the team editor.
namespace DuplicateTeamsCleaner {

struct DuplicatePair {
    std::string keptTeamID;
    std::string removedTeamID;

    bool operator==(const DuplicatePair&) const = default;
};

/// Pairs of clubs with the same names in the same country and region, unless one once had the other's ID.
std::vector<DuplicatePair> FindDuplicates(const DbTeams& teams, bool includeDeclined);
void Decline(const std::vector<DuplicatePair>& pairs);

/// The kept club takes over the other's IDs, and its saved logo when it has none.
void MergeAndRemove(DbTeams& teams, int keptIndex, int removedIndex);
/// Merges the pairs whose clubs are still there, and counts them.
int RemoveDuplicates(DbTeams& teams, const std::vector<DuplicatePair>& pairs);
/// Merges into a club that was just imported its copies that are neither newer nor edited, nor among the `kept`:
/// the clubs that the same import has brought in too.
void RemoveOlderCopies(DbTeams& teams, const std::string& updatedTeamID, const std::set<std::string>& kept = {});

/// Offers to merge the duplicates of the local database, all at once or one by one. `onTeamsChanged` may be empty; it
/// runs after a merge, when the player has read the result.
void CheckAndAsk(bool includeDeclined, std::function<void()> onTeamsChanged, bool showWhenNoneFound);

}  // namespace DuplicateTeamsCleaner
