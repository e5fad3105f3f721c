#include "editor/import/TeamsMerge.h"

#include <algorithm>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "model/database/LookUps.h"

namespace {

using Status = TeamsResolution::Status;

/// What entitles an incoming club to a local one's place, weakest first.
enum class Claim { Likeness, FormerID, SameID };

Claim ClaimOf(const DbTeam& incoming, const DbTeam& local) {
    if (incoming.teamID == local.teamID) {
        return Claim::SameID;
    }
    return incoming.IsLinkedTo(local) ? Claim::FormerID : Claim::Likeness;
}

}  // namespace

TeamsMerge::TeamsMerge(DbTeams local, const DbTeams& incoming, const LoadTeamsConflicts& matcher)
    : teams(std::move(local)), incoming(incoming), matcher(matcher) {
    AwardPlaces();
}

void TeamsMerge::AwardPlaces() {
    std::map<int, Claim> claims;
    for (const TeamsResolution& resolution : matcher.teamsResolution) {
        if (!resolution.isVerifiedToChange || resolution.status == Status::New) {
            continue;
        }
        const int place = resolution.teamsIndex;
        const Claim claim = ClaimOf(incoming.AllTeams[resolution.teamsUpdateIndex], teams.AllTeams[place]);
        if (!claims.contains(place) || claim > claims[place]) {
            claims[place] = claim;
            places[place] = &resolution;
        }
    }
    // An application update drops its unchanged clubs from the list, but a look-alike must not push them out.
    for (const auto& [place, claim] : claims) {
        if (claim == Claim::Likeness && std::ranges::count(matcher.sameTeamIDs, teams.AllTeams[place].teamID) > 0) {
            places[place] = nullptr;
        }
    }
}

bool TeamsMerge::Step() {
    if (resolutionsDone < matcher.teamsResolution.size()) {
        const TeamsResolution& resolution = matcher.teamsResolution[resolutionsDone++];
        if (resolution.isVerifiedToChange) {
            Take(resolution);
        }
        return true;
    }
    if (cleanUpsDone < replacedIDs.size() + matcher.sameTeamIDs.size()) {
        const std::size_t i = cleanUpsDone++;
        DuplicateTeamsCleaner::RemoveOlderCopies(
            teams, i < replacedIDs.size() ? replacedIDs[i] : matcher.sameTeamIDs[i - replacedIDs.size()]);
        return true;
    }
    return false;
}

float TeamsMerge::PercentDone() const {
    const auto half = [](std::size_t done, std::size_t total) {
        return 50 * static_cast<float>(done) / static_cast<float>(std::max<std::size_t>(total, 1));
    };
    return half(resolutionsDone, matcher.teamsResolution.size()) +
           half(cleanUpsDone, replacedIDs.size() + matcher.sameTeamIDs.size());
}

DbTeams TeamsMerge::TakeResult() {
    teams.SortByShortName();
    return std::move(teams);
}

void TeamsMerge::Take(const TeamsResolution& resolution) {
    const DbTeam& team = incoming.AllTeams[resolution.teamsUpdateIndex];
    if (resolution.status == Status::New) {
        const int earlier = FindIndex(teams.AllTeams, [&](const DbTeam& local) {
            return local.teamID == team.teamID && local.countryCode == team.countryCode;
        });
        earlier >= 0 ? ReplaceTeam(earlier, team) : AppendTeam(team);
        return;
    }
    const TeamsResolution* winner = places.at(resolution.teamsIndex);
    const bool localClubStays = !winner || winner->status == Status::Same;
    if (resolution.status != Status::Same || !localClubStays) {
        winner == &resolution ? ReplaceTeam(resolution.teamsIndex, team) : AppendTeam(team);
    }
}

void TeamsMerge::ReplaceTeam(int teamsIndex, DbTeam team) {
    DbTeam& old = teams.AllTeams[teamsIndex];
    if (team.teamID != old.teamID && teams.AlreadyHasThisTeamID(team.teamID)) {
        team.TakeNewTeamID();
    }
    team.RememberTeamID(old.teamID);
    for (const std::string& id : old.previousTeamIDs) {
        team.RememberTeamID(id);
    }
    // A built-in logo that follows the ID anyway is not copied, so that a later version of the game can renew it.
    if (const Picture logo = old.Logo(); logo && !Pictures::Decodes(team.savedLogoBytes) && team.Logo() != logo) {
        const std::string_view file = logo.Encoded();
        team.savedLogoBytes.assign(file.begin(), file.end());
    }
    replacedIDs.push_back(team.teamID);
    old = std::move(team);
}

void TeamsMerge::AppendTeam(DbTeam team) {
    if (teams.AlreadyHasThisTeamID(team.teamID)) {
        team.TakeNewTeamID();
    }
    teams.AllTeams.push_back(std::move(team));
}
