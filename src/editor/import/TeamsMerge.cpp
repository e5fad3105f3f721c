#include "editor/import/TeamsMerge.h"

#include <algorithm>
#include <unordered_set>

#include "editor/import/BackgroundWork.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "platform/Log.h"

namespace {

using Status = TeamsResolution::Status;

/// What entitles an incoming club to a local one's place, weakest first.
enum class Claim { Likeness, FormerID, SameID };

/// Weighs the claims on one place, whose club may have a thousand former IDs: with many claimants they are looked up
/// in a table of them, made once, rather than gone through for each.
class ClaimsOn {
public:
    ClaimsOn(const DbTeam& local, std::size_t claimants) : local(local) {
        constexpr std::size_t FEW_CLAIMANTS = 16;
        if (claimants >= FEW_CLAIMANTS) {
            formerIDs.insert(local.previousTeamIDs.begin(), local.previousTeamIDs.end());
        }
    }

    Claim Of(const DbTeam& incoming) const {
        if (incoming.teamID == local.teamID) {
            return Claim::SameID;
        }
        const bool hadIncomingID =
            formerIDs.empty() ? local.HadTeamID(incoming.teamID) : formerIDs.contains(incoming.teamID);
        return hadIncomingID || incoming.HadTeamID(local.teamID) ? Claim::FormerID : Claim::Likeness;
    }

private:
    const DbTeam& local;
    std::unordered_set<std::string_view> formerIDs;
};

/// Of each place that a ticked club claims, its claimants, the best first: by the strength of the claim, then in list
/// order. An unchanged club claims nothing: it changes nothing. A claim is weighed only where it decides something:
/// between several claimants, or on a place that an application update keeps.
std::map<int, std::vector<int>> Claimants(const DbTeams& local, const DbTeams& incoming,
                                          const LoadTeamsConflicts& matcher) {
    const std::vector<TeamsResolution>& resolutions = matcher.teamsResolution;
    // An application update drops the clubs that it still has unchanged; a look-alike must not push those out.
    std::set<int> heldBySame;
    for (const TeamsResolution& resolution : resolutions) {
        if (resolution.status == Status::Same) {
            heldBySame.insert(resolution.teamsIndex);
        }
    }
    const std::set<std::string_view> sameIDs(matcher.sameTeamIDs.begin(), matcher.sameTeamIDs.end());
    const auto isKeptByUpdate = [&](int place) {
        return !heldBySame.contains(place) && sameIDs.contains(local.AllTeams[place].teamID);
    };
    std::map<int, std::vector<int>> claimants;
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        const TeamsResolution& resolution = resolutions[i];
        if (resolution.isVerifiedToChange && resolution.status != Status::New && resolution.status != Status::Same) {
            claimants[resolution.teamsIndex].push_back(i);
        }
    }
    for (auto it = claimants.begin(); it != claimants.end();) {
        auto& [place, indexes] = *it;
        const bool isKept = isKeptByUpdate(place);
        if (indexes.size() > 1 || isKept) {
            const ClaimsOn claims(local.AllTeams[place], indexes.size());
            std::vector<std::pair<Claim, int>> weighed;
            for (const int i : indexes) {
                const Claim claim = claims.Of(incoming.AllTeams[resolutions[i].teamsUpdateIndex]);
                if (claim != Claim::Likeness || !isKept) {
                    weighed.emplace_back(claim, i);
                }
            }
            std::ranges::stable_sort(weighed, std::greater(), &std::pair<Claim, int>::first);
            indexes.clear();
            for (const auto& [claim, i] : weighed) {
                indexes.push_back(i);
            }
        }
        it = indexes.empty() ? claimants.erase(it) : std::next(it);
    }
    return claimants;
}

}  // namespace

TeamsMerge::TeamsMerge(DbTeams& local, DbTeams& incoming, const LoadTeamsConflicts& matcher)
    : teams(local), incoming(incoming), matcher(matcher), index(local.AllTeams, incoming.AllTeams.size()) {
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
    std::int64_t budget = BYTES_A_STEP;
    if (!isCleanedUp) {
        if (!index.IndexIDs(budget)) {
            return true;
        }
        if (matcher.TakeNextTicked(resolutionsDone, [this](const TeamsResolution& resolution) { Take(resolution); })) {
            return true;
        }
        const std::size_t cleanUps = replacedIDs.size() + matcher.sameTeamIDs.size();
        if (cleanUpsDone < cleanUps) {
            if (index.IndexNames(budget)) {
                const std::size_t i = cleanUpsDone;
                if (!cleanUp) {
                    cleanUp.emplace(
                        teams.AllTeams, index,
                        i < replacedIDs.size() ? replacedIDs[i] : matcher.sameTeamIDs[i - replacedIDs.size()],
                        takenIDs);
                }
                if (cleanUp->Step(budget)) {
                    cleanUp.reset();
                    ++cleanUpsDone;
                }
            }
            return true;
        }
        BeginOrder();
        return true;
    }
    if (order) {
        if (!order->Step(budget)) {
            // The clubs that stay in order, and those merged away after them, to be dropped.
            std::vector<std::size_t> places = order->Take();
            places.insert(places.end(), mergedAway.begin(), mergedAway.end());
            rearrangement.emplace(teams.AllTeams, std::move(places), mergedAway.size());
            order.reset();
        }
        return true;
    }
    if (rearrangement) {
        if (!rearrangement->Step(budget)) {
            rearrangement.reset();
            isInOrder = true;
        }
        return true;
    }
    return false;
}

float TeamsMerge::PercentDone() const {
    const auto third = [](std::size_t done, std::size_t total) {
        return 100.F / 3 * static_cast<float>(done) / static_cast<float>(std::max<std::size_t>(total, 1));
    };
    const float ordered = isInOrder       ? 100
                          : order         ? order->PercentDone() / 2
                          : rearrangement ? 50 + rearrangement->PercentDone() / 2
                                          : 0;
    return third(resolutionsDone, matcher.teamsResolution.size()) +
           third(cleanUpsDone, replacedIDs.size() + matcher.sameTeamIDs.size()) + ordered / 3;
}

/// As DbTeams::SortByShortName does at once, of the clubs that stay; the keys, the sort and the moves go in steps.
void TeamsMerge::BeginOrder() {
    isCleanedUp = true;
    std::size_t removed = 0;
    std::vector<std::size_t> clubs = index.KeptThenRemoved(removed);
    mergedAway.assign(clubs.end() - static_cast<std::ptrdiff_t>(removed), clubs.end());
    clubs.resize(clubs.size() - removed);
    order.emplace(teams.AllTeams, std::move(clubs));
}

void TeamsMerge::Take(const TeamsResolution& resolution) {
    DbTeam& team = incoming.AllTeams[resolution.teamsUpdateIndex];  // Each is taken once at most.
    if (resolution.status == Status::Same) {
        takenIDs.insert(teams.AllTeams[resolution.teamsIndex].teamID);
    } else if (resolution.status == Status::New) {
        const int earlier =
            index.FirstWithID(team.teamID, [&](int i) { return teams.AllTeams[i].countryCode == team.countryCode; });
        earlier >= 0 ? ReplaceTeam(earlier, std::move(team)) : AppendTeam(std::move(team));
    } else {
        const auto place = places.find(resolution.teamsIndex);
        place != places.end() && place->second == &resolution ? ReplaceTeam(resolution.teamsIndex, std::move(team))
                                                              : AppendTeam(std::move(team));
    }
}

void TeamsMerge::ReplaceTeam(int teamsIndex, DbTeam team) {
    DbTeam& old = teams.AllTeams[teamsIndex];
    if (team.teamID != old.teamID && index.HasID(team.teamID)) {
        team.TakeNewTeamID();
    }
    team.RememberTeamIDs(old.teamID, old.previousTeamIDs);
    // A built-in logo that follows the ID anyway is not copied, so that a later version of the game can renew it.
    // The incoming logo was decoded beside the frames as its file was read, and the frame asks only what that found.
    if (const Picture logo = old.Logo(); logo && !Pictures::MayDecode(team.savedLogoBytes) && team.Logo() != logo) {
        if (logo.resource.empty()) {
            team.savedLogoBytes = logo.bytes;
        } else {
            const std::string_view file = logo.Encoded();
            team.savedLogoBytes.assign(file.begin(), file.end());
        }
    }
    replacedIDs.push_back(team.teamID);
    ++replaced;
    takenIDs.erase(old.teamID);
    takenIDs.insert(team.teamID);
    const bool isRenamed = old.teamID != team.teamID;
    old = std::move(team);
    if (isRenamed) {
        index.IDChanged(teamsIndex);
    }
}

void TeamsMerge::AppendTeam(DbTeam team) {
    if (index.HasID(team.teamID)) {
        team.TakeNewTeamID();
    }
    takenIDs.insert(team.teamID);
    ++added;
    teams.AllTeams.push_back(std::move(team));
    index.Appended();
}
