#include "editor/import/LoadTeamsConflicts.h"

#include <algorithm>
#include <set>

#include "editor/import/BackgroundWork.h"
#include "editor/import/NameOrder.h"
#include "editor/import/TeamSearch.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"
#include "services/Dialogs.h"

namespace {

using Status = TeamsResolution::Status;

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
    co_await InSlices([this, &local] { return !isStopping && !local.Index(BYTES_A_STEP); });
    if (isStopping) {
        Log::Info("FindSimilarTeams: stopped");
        wasStopped = true;
        co_return;
    }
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
    // The incoming clubs by short name, as the review lists them; the order of namesakes is kept.
    NameOrder byName(incoming);
    co_await InSlices([this, &byName] { return !isStopping && byName.Step(BYTES_A_STEP); });
    if (isStopping) {
        Log::Info("FindSimilarTeams: stopped");
        wasStopped = true;
        co_return;
    }
    const std::vector<std::size_t> order = byName.Take();
    std::vector<std::unique_ptr<TeamSearch>> searches;
    searches.reserve(order.size());
    for (const std::size_t i : order) {
        searches.push_back(std::make_unique<TeamSearch>(local, incoming[i]));
    }

    // First whose identity each incoming club has; a club found so is measured against that one alone.
    const bool isIdentityKnown = co_await WorkThrough(
        searches.size(),
        [&searches](std::size_t task, std::int64_t& budget) { return searches[task]->FindIdentity(budget); }, [] {});
    if (!isIdentityKnown) {
        co_return;
    }
    // Then the likeness. Where there are few searches for the threads, each goes in parts, so that all are busy.
    const std::size_t wantedTasks = TASKS_A_THREAD * static_cast<std::size_t>(std::max(threads, 1));
    const std::size_t mostParts = (wantedTasks + searches.size() - 1) / std::max<std::size_t>(searches.size(), 1);
    std::vector<std::pair<TeamSearch*, std::size_t>> tasks;
    std::size_t work = 0;
    for (const std::unique_ptr<TeamSearch>& search : searches) {
        search->Divide(mostParts, LEAST_CANDIDATES_A_PART);
        for (std::size_t part = 0; part < search->Parts(); ++part) {
            tasks.emplace_back(search.get(), part);
        }
        work += search->Work();
    }
    co_await NextFrame();  // This frame may have had its share of the work.
    std::size_t logged = 0;
    const bool isDone = co_await WorkThrough(
        tasks.size(),
        [&tasks](std::size_t task, std::int64_t& budget) {
            return tasks[task].first->Advance(tasks[task].second, budget);
        },
        [&] {
            std::size_t done = 0;
            std::size_t finished = 0;
            for (const std::unique_ptr<TeamSearch>& search : searches) {
                const std::size_t ofSearch = search->WorkDone();
                done += ofSearch;
                finished += ofSearch == search->Work() ? 1 : 0;
            }
            if (finished != logged) {
                Log::Info("FindSimilarTeams: {0}/{1}", finished, searches.size());
                logged = finished;
            }
            showProgress(100 * static_cast<float>(done) / static_cast<float>(work));
        });
    if (!isDone) {
        co_return;
    }
    Log::Info("FindSimilarTeams: {0}/{0}", incoming.size());
    showProgress(100);

    std::set<const DbTeam*> withoutPlayers;
    for (const std::unique_ptr<TeamSearch>& search : searches) {
        for (const DbTeam* team : search->WithoutPlayers()) {
            if (withoutPlayers.insert(team).second) {
                Log::Warning("GetPlayersSimilarity: team '{}' has no players", team->shortName);
            }
        }
    }
    std::vector<DbTeam> toReview;
    for (std::size_t k = 0; k < searches.size(); ++k) {
        TeamsResolution resolution = searches[k]->Result();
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

RoutineOf<bool> LoadTeamsConflicts::WorkThrough(std::size_t tasks, BackgroundWork::Advance advance,
                                                std::function<void()> afterFrame) {
    const std::int64_t stepsBefore = stepsWorkedInFrames;
    BackgroundWork work(tasks, std::move(advance), threads, stepsPerFrame);
    while (!work.Step()) {
        stepsWorkedInFrames = stepsBefore + work.StepsWorkedHere();
        if (isStopping) {
            Log::Info("FindSimilarTeams: stopped");
            wasStopped = true;
            co_return false;
        }
        afterFrame();
        co_await NextFrame();
    }
    stepsWorkedInFrames = stepsBefore + work.StepsWorkedHere();
    co_return true;
}
