#include "editor/import/LoadTeamsConflicts.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "editor/import/BackgroundWork.h"
#include "editor/import/TeamSearch.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/Dialogs.h"

namespace {

using Status = TeamsResolution::Status;

/// The incoming clubs by short name, as the review lists them; the order of namesakes is kept.
std::vector<std::size_t> ByShortName(const std::vector<DbTeam>& teams) {
    std::vector<std::size_t> order(teams.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, Text::Precedes,
                             [&teams](std::size_t i) -> const std::string& { return teams[i].shortName; });
    return order;
}

}  // namespace

LoadTeamsConflicts::LoadTeamsConflicts() : threads(BackgroundWork::ThreadsOfThisMachine()) {}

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
    teamsResolution.clear();
    sameTeamIDs.clear();
    isStopping = wasStopped = false;
    stepsWorkedInFrames = 0;
    LocalTeams local(store.teams.AllTeams, store.isAppUpdate);
    double mostWork = 0;
    for (const DbTeam& team : incoming) {
        mostWork += local.MostWorkToSearch(team);
    }
    if (mostWork > mostWorkSteps) {
        Log::Warning("FindSimilarTeams: refused, up to {0} steps of comparing", mostWork);
        Dialogs::instance->ShowInfoPopUp("EDITOR_FILE_DAMAGED_TITLE", "EDITOR_FILE_TOO_MUCH_WORK_TEXT");
        wasStopped = true;
        co_return;
    }
    const std::vector<std::size_t> order = ByShortName(incoming);
    std::vector<TeamSearch> searches;
    searches.reserve(order.size());
    for (const std::size_t i : order) {
        searches.emplace_back(local, incoming[i]);
    }
    BackgroundWork work(
        searches.size(), [&searches](std::size_t task, std::int64_t& budget) { return searches[task].Advance(budget); },
        threads, stepsPerFrame);
    for (std::size_t logged = 0; !work.Step();) {
        stepsWorkedInFrames = work.StepsWorkedHere();
        if (isStopping) {
            Log::Info("FindSimilarTeams: stopped after {0}/{1}", work.TasksDone(), incoming.size());
            wasStopped = true;
            co_return;
        }
        if (const std::size_t done = work.TasksDone(); done != logged) {
            Log::Info("FindSimilarTeams: {0}/{1}", done, incoming.size());
            logged = done;
        }
        showProgress(100 * static_cast<float>(work.TasksDone()) / static_cast<float>(incoming.size()));
        co_await NextFrame();
    }
    stepsWorkedInFrames = work.StepsWorkedHere();
    Log::Info("FindSimilarTeams: {0}/{0}", incoming.size());
    showProgress(100);

    std::set<const DbTeam*> withoutPlayers;
    for (const TeamSearch& search : searches) {
        for (const DbTeam* team : search.WithoutPlayers()) {
            if (withoutPlayers.insert(team).second) {
                Log::Warning("GetPlayersSimilarity: team '{}' has no players", team->shortName);
            }
        }
    }
    std::vector<DbTeam> toReview;
    for (std::size_t k = 0; k < searches.size(); ++k) {
        TeamsResolution resolution = searches[k].Result();
        if (resolution.status == Status::Same) {
            sameTeamIDs.push_back(store.teams.AllTeams[resolution.teamsIndex].teamID);
        }
        if (resolution.status != Status::Same || !store.isAppUpdate) {
            resolution.teamsUpdateIndex = static_cast<int>(toReview.size());
            teamsResolution.push_back(resolution);
            toReview.push_back(std::move(incoming[order[k]]));
        }
    }
    incoming = std::move(toReview);
    std::ranges::reverse(sameTeamIDs);
    Log::Info("SolveConflicts: Complete. {0} resolutions", teamsResolution.size());
}
