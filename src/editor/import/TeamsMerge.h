#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/import/LoadTeamsConflicts.h"
#include "model/database/DbTeams.h"

/// Works the ticked clubs of an import into a copy of the local database, a club at a time: first each takes its
/// counterpart's place or joins the list, then each swallows the older copies of itself. No ticked club overwrites
/// another one's place, and no ID is left in use twice.
class TeamsMerge {
public:
    TeamsMerge(DbTeams local, const DbTeams& incoming, const LoadTeamsConflicts& matcher);

    /// False when nothing was left to do.
    bool Step();
    float PercentDone() const;
    /// In the order of the short names.
    DbTeams TakeResult();

private:
    void AwardPlaces();
    void Take(const TeamsResolution& resolution);
    void ReplaceTeam(int teamsIndex, DbTeam team);
    void AppendTeam(DbTeam team);

    DbTeams teams;
    const DbTeams& incoming;
    const LoadTeamsConflicts& matcher;
    /// By a local club's index, the one ticked club that gets its place; null when it keeps the place itself.
    std::map<int, const TeamsResolution*> places;
    std::vector<std::string> replacedIDs;
    std::size_t resolutionsDone = 0;
    std::size_t cleanUpsDone = 0;
};
