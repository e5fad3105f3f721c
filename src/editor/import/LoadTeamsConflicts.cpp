#include "editor/import/LoadTeamsConflicts.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "editor/import/TeamSimilarity.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"

namespace {

using Status = TeamsResolution::Status;

class Matcher {
public:
    Matcher(const DbTeams& teams, bool evaluateByVersion)
        : local(teams.AllTeams), evaluateByVersion(evaluateByVersion), comparable(local.size()) {
        for (int i = 0; i < std::ssize(local); ++i) {
            byCountry[local[i].countryCode].push_back(i);
        }
    }

    /// Leaves the incoming club's index to the caller.
    TeamsResolution FindSimilarTeam(const DbTeam& incoming) {
        const std::vector<int>& candidates = byCountry[incoming.countryCode];
        auto same = std::ranges::find_if(candidates, [&](int i) { return local[i].teamID == incoming.teamID; });
        if (same == candidates.end()) {
            same = std::ranges::find_if(candidates, [&](int i) { return local[i].IsLinkedTo(incoming); });
        }
        return same == candidates.end() ? FindMostSimilarTeamOf(incoming, candidates) : ResolveSameID(incoming, *same);
    }

private:
    static TeamsResolution Resolve(Status status, int teamsIndex, float similarity) {
        return {.status = status, .teamsIndex = teamsIndex, .similarity = similarity};
    }

    static TeamsResolution Same(int teamsIndex) {
        return Resolve(Status::Same, teamsIndex, LoadTeamsConflicts::SAME_TEAM_CASE);
    }

    float Similarity(const ComparableTeam& incoming, int teamsIndex) {
        if (!comparable[teamsIndex]) {
            comparable[teamsIndex].emplace(local[teamsIndex]);
        }
        return GetTeamsSimilarityPercentage(incoming, *comparable[teamsIndex]);
    }

    TeamsResolution ResolveSameID(const DbTeam& incoming, int teamsIndex) {
        const DbTeam& own = local[teamsIndex];
        const auto incomingVersion = incoming.VersionNumber();
        const auto ownVersion = own.VersionNumber();
        if (!own.wasEdited && evaluateByVersion && incomingVersion && ownVersion) {
            if (*incomingVersion == *ownVersion) {
                return Same(teamsIndex);
            }
            if (*incomingVersion < *ownVersion) {
                return Resolve(Status::Downgrade, teamsIndex, LoadTeamsConflicts::DOWNGRADE_TEAM_CASE);
            }
        } else if (Similarity(ComparableTeam(incoming), teamsIndex) == 1) {
            return Same(teamsIndex);
        }
        return own.wasEdited ? Resolve(Status::Conflict, teamsIndex, LoadTeamsConflicts::EDITED_TEAM_CASE)
                             : Resolve(Status::Updated, teamsIndex, LoadTeamsConflicts::UPDATED_TEAM_CASE);
    }

    TeamsResolution FindMostSimilarTeamOf(const DbTeam& incoming, const std::vector<int>& candidates) {
        const ComparableTeam stranger(incoming);
        int best = LoadTeamsConflicts::NO_TEAM;
        float bestScore = 0;
        for (const int candidate : candidates) {
            const float score = Similarity(stranger, candidate);
            if (score == 1) {
                return Same(candidate);
            }
            if (score > bestScore) {
                best = candidate;
                bestScore = score;
            }
        }
        if (bestScore < SIMILARITY_SEARCH) {
            return Resolve(Status::New, LoadTeamsConflicts::NO_TEAM, bestScore);
        }
        return Resolve(bestScore >= POSSIBLE_UPDATE ? Status::Updated : Status::Conflict, best, bestScore);
    }

    const std::vector<DbTeam>& local;
    const bool evaluateByVersion;
    std::unordered_map<std::string, std::vector<int>> byCountry;
    std::vector<std::optional<ComparableTeam>> comparable;  ///< Of each local club, once it is needed.
};

}  // namespace

Routine LoadTeamsConflicts::SolveConflicts(ProgressAction showProgress) {
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    std::vector<DbTeam>& incoming = store.teamsUpdate.AllTeams;
    Log::Info("LoadTeamsConflicts: SolveConflicts");
    Log::Info("SolveConflicts: {0} teamsLocal vs {1} teamsUpdate", store.teams.AllTeams.size(), incoming.size());
    if (incoming.empty()) {
        Log::Warning("FindSimilarTeams: teamsUpdate.AllTeams is null or empty, skipping");
    } else {
        Log::Info("FindSimilarTeams: Comparing {0} teams", incoming.size());
    }
    store.teamsUpdate.SortByShortName();
    teamsResolution.clear();
    sameTeamIDs.clear();

    Matcher matcher(store.teams, store.isAppUpdate);
    std::vector<DbTeam> toReview;
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        TeamsResolution resolution = matcher.FindSimilarTeam(incoming[i]);
        if (resolution.status == Status::Same) {
            sameTeamIDs.push_back(store.teams.AllTeams[resolution.teamsIndex].teamID);
        }
        if (resolution.status != Status::Same || !store.isAppUpdate) {
            resolution.teamsUpdateIndex = static_cast<int>(toReview.size());
            teamsResolution.push_back(resolution);
            toReview.push_back(incoming[i]);
        }
        // The last batch is shown too, however short, so that the view ends at 100 %.
        if ((i + 1) % DEFAULT_BATCH_SIZE == 0 || i + 1 == incoming.size()) {
            Log::Info("FindSimilarTeams: {0}/{1}", i + 1, incoming.size());
            showProgress(100 * static_cast<float>(i + 1) / static_cast<float>(incoming.size()));
            co_await NextFrame();
        }
    }
    incoming = std::move(toReview);
    std::ranges::reverse(sameTeamIDs);
    Log::Info("SolveConflicts: Complete. {0} resolutions", teamsResolution.size());
}
