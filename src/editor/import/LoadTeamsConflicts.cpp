#include "editor/import/LoadTeamsConflicts.h"

#include <algorithm>
#include <chrono>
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

    /// The search for one incoming club's counterpart, a local club at a time, so that it can be spread over frames.
    /// Leaves the incoming club's index to the caller.
    class Search {
    public:
        Search(Matcher& matcher, const DbTeam& incoming)
            : matcher(matcher), candidates(matcher.byCountry[incoming.countryCode]), stranger(incoming) {
            auto same =
                std::ranges::find_if(candidates, [&](int i) { return matcher.local[i].teamID == incoming.teamID; });
            if (same == candidates.end()) {
                same = std::ranges::find_if(candidates, [&](int i) { return matcher.local[i].IsLinkedTo(incoming); });
            }
            if (same != candidates.end()) {
                result = matcher.ResolveSameID(stranger, *same);
            }
        }

        bool IsDone() const { return result.has_value(); }

        /// Sets the club against the next local club of its country.
        void CompareNext() {
            if (next == candidates.size()) {
                result =
                    bestScore < SIMILARITY_SEARCH
                        ? Resolve(Status::New, LoadTeamsConflicts::NO_TEAM, bestScore)
                        : Resolve(bestScore >= POSSIBLE_UPDATE ? Status::Updated : Status::Conflict, best, bestScore);
                return;
            }
            const int candidate = candidates[next++];
            const float score = matcher.Similarity(stranger, candidate);
            if (score == 1) {
                result = Same(candidate);
            } else if (score > bestScore) {
                best = candidate;
                bestScore = score;
            }
        }

        const TeamsResolution& Result() const { return *result; }

    private:
        Matcher& matcher;
        const std::vector<int>& candidates;
        const ComparableTeam stranger;
        std::size_t next = 0;
        int best = LoadTeamsConflicts::NO_TEAM;
        float bestScore = 0;
        std::optional<TeamsResolution> result;
    };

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

    TeamsResolution ResolveSameID(const ComparableTeam& incoming, int teamsIndex) {
        const DbTeam& own = local[teamsIndex];
        const auto incomingVersion = incoming.record.VersionNumber();
        const auto ownVersion = own.VersionNumber();
        if (!own.wasEdited && evaluateByVersion && incomingVersion && ownVersion) {
            if (*incomingVersion == *ownVersion) {
                return Same(teamsIndex);
            }
            if (*incomingVersion < *ownVersion) {
                return Resolve(Status::Downgrade, teamsIndex, LoadTeamsConflicts::DOWNGRADE_TEAM_CASE);
            }
        } else if (Similarity(incoming, teamsIndex) == 1) {
            return Same(teamsIndex);
        }
        return own.wasEdited ? Resolve(Status::Conflict, teamsIndex, LoadTeamsConflicts::EDITED_TEAM_CASE)
                             : Resolve(Status::Updated, teamsIndex, LoadTeamsConflicts::UPDATED_TEAM_CASE);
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
    const auto now = [] { return std::chrono::steady_clock::now(); };
    auto frameStart = now();
    std::chrono::steady_clock::duration worked{};
    gaveUp = false;
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        Matcher::Search search(matcher, incoming[i]);
        while (!search.IsDone()) {
            if (now() - frameStart >= WORK_PER_FRAME) {
                Log::Info("FindSimilarTeams: {0}/{1}", i, incoming.size());
                showProgress(100 * static_cast<float>(i) / static_cast<float>(incoming.size()));
                worked += now() - frameStart;
                if (!store.isAppUpdate && worked >= MOST_WORK) {
                    Log::Warning("FindSimilarTeams: gave up after {0} of {1} teams", i, incoming.size());
                    gaveUp = true;
                    teamsResolution.clear();
                    sameTeamIDs.clear();
                    co_return;
                }
                co_await NextFrame();
                frameStart = now();
            }
            search.CompareNext();
        }
        TeamsResolution resolution = search.Result();
        if (resolution.status == Status::Same) {
            sameTeamIDs.push_back(store.teams.AllTeams[resolution.teamsIndex].teamID);
        }
        if (resolution.status != Status::Same || !store.isAppUpdate) {
            resolution.teamsUpdateIndex = static_cast<int>(toReview.size());
            teamsResolution.push_back(resolution);
            toReview.push_back(incoming[i]);
        }
    }
    Log::Info("FindSimilarTeams: {0}/{0}", incoming.size());
    showProgress(100);
    co_await NextFrame();
    incoming = std::move(toReview);
    std::ranges::reverse(sameTeamIDs);
    Log::Info("SolveConflicts: Complete. {0} resolutions", teamsResolution.size());
}
