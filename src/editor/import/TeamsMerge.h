#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/import/ClubIndex.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/NameOrder.h"
#include "model/database/DbTeams.h"

/// Works the ticked clubs of an import into the local database, a club at a time: first each takes its counterpart's
/// place or joins the list, then each swallows the older copies of itself, and last the list is put in the order of
/// the short names. An unchanged club claims no place; of several ticked clubs that claim one, the one with the best
/// claim takes it and the others join the list. No ticked club is merged away afterwards, and no ID is left in use
/// twice. The database is changed in place and the ticked clubs are moved out of the incoming ones, so that a
/// database of hundreds of megabytes is never held twice. Each step does a bounded amount of work: the local clubs
/// are indexed by ID, and for the clean-up by name, once and a slice at a time, so that no step goes over them all.
class TeamsMerge {
public:
    /// Ticked clubs that claim the place of one local club.
    struct Clash {
        int teamsIndex = -1;
        std::vector<int> resolutions;  ///< The one that takes the place first.
    };

    TeamsMerge(DbTeams& local, DbTeams& incoming, const LoadTeamsConflicts& matcher);
    TeamsMerge(const TeamsMerge&) = delete;
    TeamsMerge& operator=(const TeamsMerge&) = delete;
    /// A merge cut off halfway, as by the game's end, is finished here and now: the player asked for it, and a
    /// database half merged would keep older copies beside the clubs that replace them.
    ~TeamsMerge();

    /// Of the ticks as they stand.
    static std::vector<Clash> FindClashes(const DbTeams& local, const DbTeams& incoming,
                                          const LoadTeamsConflicts& matcher);

    /// By a local club's index, the resolution of the ticked club that gets its place.
    static std::map<int, int> Places(const DbTeams& local, const DbTeams& incoming, const LoadTeamsConflicts& matcher);

    /// At most about BYTES_A_STEP of work, or one club taken in or cleaned up. False when nothing was left to do: the
    /// clubs are then in the order of their short names.
    bool Step();
    float PercentDone() const;
    int ClubsAdded() const { return added; }
    int ClubsReplaced() const { return replaced; }

private:
    void AwardPlaces();
    void Take(const TeamsResolution& resolution);
    void BeginOrder();
    void ReplaceTeam(int teamsIndex, DbTeam team);
    void AppendTeam(DbTeam team);

    DbTeams& teams;
    DbTeams& incoming;
    const LoadTeamsConflicts& matcher;
    /// By a local club's index, the one ticked club that gets its place.
    std::map<int, const TeamsResolution*> places;
    std::vector<std::string> replacedIDs;
    std::set<std::string> takenIDs;  ///< Of the ticked clubs, as they stand in the list.
    ClubIndex index;
    std::size_t resolutionsDone = 0;
    std::size_t cleanUpsDone = 0;
    std::optional<DuplicateTeamsCleaner::OlderCopiesMerge> cleanUp;  ///< Of the club of `cleanUpsDone`.
    bool isCleanedUp = false;
    std::vector<std::size_t> mergedAway;  ///< Of the clubs, by the clean-up.
    std::optional<NameOrder> order;       ///< Of the clubs that stay, once the clean-up is done.
    std::optional<Rearrangement> rearrangement;
    bool isInOrder = false;
    int added = 0;
    int replaced = 0;
};
