#include "editor/import/TeamsMerge.h"

#include <algorithm>
#include <numeric>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "model/database/LookUps.h"
#include "platform/Log.h"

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

/// Of each place that a ticked club claims, its claimants, the best first: by the strength of the claim, then in list
/// order. An unchanged club claims nothing: it changes nothing.
std::map<int, std::vector<int>> Claimants(const DbTeams& local, const DbTeams& incoming,
                                          const LoadTeamsConflicts& matcher) {
    std::map<int, std::vector<int>> claimants;
    const std::vector<TeamsResolution>& resolutions = matcher.teamsResolution;
    // An application update drops the clubs that it still has unchanged; a look-alike must not push those out.
    std::set<int> heldBySame;
    for (const TeamsResolution& resolution : resolutions) {
        if (resolution.status == Status::Same) {
            heldBySame.insert(resolution.teamsIndex);
        }
    }
    const auto isKeptByUpdate = [&](int place) {
        return !heldBySame.contains(place) && std::ranges::count(matcher.sameTeamIDs, local.AllTeams[place].teamID) > 0;
    };
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        const TeamsResolution& resolution = resolutions[i];
        if (!resolution.isVerifiedToChange || resolution.status == Status::New || resolution.status == Status::Same) {
            continue;
        }
        const int place = resolution.teamsIndex;
        if (ClaimOf(incoming.AllTeams[resolution.teamsUpdateIndex], local.AllTeams[place]) != Claim::Likeness ||
            !isKeptByUpdate(place)) {
            claimants[place].push_back(i);
        }
    }
    for (auto& [place, indexes] : claimants) {
        std::ranges::stable_sort(indexes, std::greater(), [&, place](int i) {
            return ClaimOf(incoming.AllTeams[resolutions[i].teamsUpdateIndex], local.AllTeams[place]);
        });
    }
    return claimants;
}

}  // namespace

TeamsMerge::TeamsMerge(DbTeams& local, DbTeams& incoming, const LoadTeamsConflicts& matcher)
    : teams(local), incoming(incoming), matcher(matcher) {
    AwardPlaces();
}

TeamsMerge::~TeamsMerge() {
    try {
        while (Step()) {
        }
    } catch (const std::exception& error) {
        Log::Error("TeamsMerge: the rest of the merge failed: {}", error.what());
    }
}

std::vector<TeamsMerge::Clash> TeamsMerge::FindClashes(const DbTeams& local, const DbTeams& incoming,
                                                       const LoadTeamsConflicts& matcher) {
    std::vector<Clash> clashes;
    for (auto& [place, indexes] : Claimants(local, incoming, matcher)) {
        if (indexes.size() > 1) {
            clashes.push_back({.teamsIndex = place, .resolutions = std::move(indexes)});
        }
    }
    return clashes;
}

std::map<int, int> TeamsMerge::Places(const DbTeams& local, const DbTeams& incoming,
                                      const LoadTeamsConflicts& matcher) {
    std::map<int, int> places;
    for (const auto& [place, indexes] : Claimants(local, incoming, matcher)) {
        places[place] = indexes.front();
    }
    return places;
}

void TeamsMerge::AwardPlaces() {
    for (const auto& [place, index] : Places(teams, incoming, matcher)) {
        places[place] = &matcher.teamsResolution[index];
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
            teams, i < replacedIDs.size() ? replacedIDs[i] : matcher.sameTeamIDs[i - replacedIDs.size()], takenIDs);
        return true;
    }
    if (sortKeys.size() < teams.AllTeams.size()) {
        sortKeys.emplace_back(teams.AllTeams[sortKeys.size()].shortName);
        return true;
    }
    if (!isInOrder) {
        PutInOrder();
        return true;
    }
    return false;
}

float TeamsMerge::PercentDone() const {
    const auto third = [](std::size_t done, std::size_t total) {
        return 100.F / 3 * static_cast<float>(done) / static_cast<float>(std::max<std::size_t>(total, 1));
    };
    return third(resolutionsDone, matcher.teamsResolution.size()) +
           third(cleanUpsDone, replacedIDs.size() + matcher.sameTeamIDs.size()) +
           third(sortKeys.size(), teams.AllTeams.size());
}

/// As DbTeams::SortByShortName, with the costly part, the keys, made a club a step before.
void TeamsMerge::PutInOrder() {
    std::vector<std::size_t> order(teams.AllTeams.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [this](std::size_t a, std::size_t b) { return sortKeys[a] < sortKeys[b]; });
    std::vector<DbTeam> inOrder;
    inOrder.reserve(order.size());
    for (const std::size_t i : order) {
        inOrder.push_back(std::move(teams.AllTeams[i]));
    }
    teams.AllTeams = std::move(inOrder);
    sortKeys.clear();
    isInOrder = true;
}

void TeamsMerge::Take(const TeamsResolution& resolution) {
    DbTeam& team = incoming.AllTeams[resolution.teamsUpdateIndex];  // Each is taken once at most.
    if (resolution.status == Status::Same) {
        takenIDs.insert(teams.AllTeams[resolution.teamsIndex].teamID);
    } else if (resolution.status == Status::New) {
        const int earlier = FindIndex(teams.AllTeams, [&](const DbTeam& local) {
            return local.teamID == team.teamID && local.countryCode == team.countryCode;
        });
        earlier >= 0 ? ReplaceTeam(earlier, std::move(team)) : AppendTeam(std::move(team));
    } else {
        const auto place = places.find(resolution.teamsIndex);
        place != places.end() && place->second == &resolution ? ReplaceTeam(resolution.teamsIndex, std::move(team))
                                                              : AppendTeam(std::move(team));
    }
}

void TeamsMerge::ReplaceTeam(int teamsIndex, DbTeam team) {
    DbTeam& old = teams.AllTeams[teamsIndex];
    if (team.teamID != old.teamID && teams.AlreadyHasThisTeamID(team.teamID)) {
        team.TakeNewTeamID();
    }
    team.RememberTeamIDs(old.teamID, old.previousTeamIDs);
    // A built-in logo that follows the ID anyway is not copied, so that a later version of the game can renew it.
    if (const Picture logo = old.Logo(); logo && !Pictures::Decodes(team.savedLogoBytes) && team.Logo() != logo) {
        const std::string_view file = logo.Encoded();
        team.savedLogoBytes.assign(file.begin(), file.end());
    }
    replacedIDs.push_back(team.teamID);
    ++replaced;
    takenIDs.erase(old.teamID);
    takenIDs.insert(team.teamID);
    old = std::move(team);
}

void TeamsMerge::AppendTeam(DbTeam team) {
    if (teams.AlreadyHasThisTeamID(team.teamID)) {
        team.TakeNewTeamID();
    }
    takenIDs.insert(team.teamID);
    ++added;
    teams.AllTeams.push_back(std::move(team));
}
