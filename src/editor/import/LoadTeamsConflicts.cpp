#include "editor/import/LoadTeamsConflicts.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "editor/import/BackgroundWork.h"
#include "editor/import/NameOrder.h"
#include "editor/import/TeamSearch.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Log.h"
#include "services/Dialogs.h"

namespace {

using Status = TeamsResolution::Status;

/// Looking at an incoming club once, to weigh it, to set up or divide its search or to take its result, costs about
/// so many bytes of work, and so many more for each of its players or of the parts of its search.
constexpr std::int64_t BYTES_A_CLUB = 256;
constexpr std::int64_t BYTES_A_PLAYER = 16;

/// Goes through the pass over the frames, up to its end or until the run is to stop.
Routine InSteps(const bool& isStopping, EachInSteps pass) {
    co_await InSlices([&isStopping, &pass] { return !isStopping && pass.Step(BYTES_A_STEP); });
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
    // Whatever grows with the clubs goes over the frames in bounded steps, each pass in the clubs' order as a loop
    // over them all at once would go, so that the result is the same.
    const auto isStopped = [this] {
        if (isStopping) {
            Log::Info("FindSimilarTeams: stopped");
            wasStopped = true;
        }
        return isStopping;
    };
    LocalTeams local(store.teams.AllTeams, store.isAppUpdate);
    co_await InSlices([this, &local] { return !isStopping && !local.Index(BYTES_A_STEP); });
    if (isStopped()) {
        co_return;
    }
    double mostWork = 0;
    const auto weigh = [&](std::size_t i) {
        mostWork += local.MostWorkToSearch(incoming[i]);
        return BYTES_A_CLUB + BYTES_A_PLAYER * std::ssize(incoming[i].players);
    };
    co_await InSteps(isStopping, {incoming.size(), weigh});
    if (isStopped()) {
        co_return;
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
    if (isStopped()) {
        co_return;
    }
    const std::vector<std::size_t> order = byName.Take();
    std::vector<std::unique_ptr<TeamSearch>> searches;
    searches.reserve(order.size());
    const auto setUp = [&](std::size_t k) {
        searches.push_back(std::make_unique<TeamSearch>(local, incoming[order[k]]));
        return BYTES_A_CLUB;
    };
    co_await InSteps(isStopping, {order.size(), setUp});
    if (isStopped()) {
        co_return;
    }

    // First whose identity each incoming club has; a club found so is measured against that one alone.
    const bool isIdentityKnown = co_await WorkThrough(
        searches.size(),
        [&searches](std::size_t task, std::int64_t& budget) { return searches[task]->FindIdentity(budget); }, [] {});
    if (!isIdentityKnown) {
        co_return;
    }
    // Then the likeness. The searches without an identity go in groups of one country, whose parts share their
    // ranges of local clubs; where there are few groups for the threads, each goes in more parts, so that all are busy.
    std::vector<std::vector<TeamSearch*>> groups;
    std::vector<std::unique_ptr<SearchTask>> tasks;
    std::size_t work = 0;
    {
        // Searches of one country share its list of local clubs; those of countries without any share an empty one,
        // and go through it together at no cost.
        std::unordered_map<const std::vector<int>*, std::vector<TeamSearch*>> byCountry;
        std::vector<const std::vector<int>*> countries;  ///< In the order of their first searches.
        const auto place = [&](std::size_t k) {
            TeamSearch& search = *searches[k];
            if (search.HasIdentity()) {
                groups.push_back({&search});
            } else {
                std::vector<TeamSearch*>& ofCountry = byCountry[&search.Candidates()];
                if (ofCountry.empty()) {
                    countries.push_back(&search.Candidates());
                }
                ofCountry.push_back(&search);
            }
            return BYTES_A_CLUB;
        };
        co_await InSteps(isStopping, {searches.size(), place});
        if (isStopped()) {
            co_return;
        }
        const auto split = [&](std::size_t c) {
            std::vector<TeamSearch*>& ofCountry = byCountry[countries[c]];
            const std::size_t most = std::max<std::size_t>(searchesAGroup, 1);
            const std::size_t count = (ofCountry.size() + most - 1) / most;
            for (std::size_t g = 0; g < count; ++g) {
                groups.emplace_back(
                    ofCountry.begin() + static_cast<std::ptrdiff_t>(ofCountry.size() * g / count),
                    ofCountry.begin() + static_cast<std::ptrdiff_t>(ofCountry.size() * (g + 1) / count));
            }
            ofCountry = {};
            return BYTES_A_CLUB * static_cast<std::int64_t>(count);
        };
        co_await InSteps(isStopping, {countries.size(), split});
        if (isStopped()) {
            co_return;
        }
    }
    const std::size_t wantedTasks = TASKS_A_THREAD * static_cast<std::size_t>(std::max(threads, 1));
    const std::size_t mostParts = (wantedTasks + groups.size() - 1) / std::max<std::size_t>(groups.size(), 1);
    const auto divide = [&](std::size_t g) {
        for (TeamSearch* search : groups[g]) {
            search->Divide(mostParts, LEAST_CANDIDATES_A_PART);
            work += search->Work();
        }
        const std::size_t parts = groups[g].front()->Parts();
        for (std::size_t part = 0; part < parts; ++part) {
            tasks.push_back(std::make_unique<SearchTask>(local, groups[g], part));
        }
        return BYTES_A_CLUB * static_cast<std::int64_t>(groups[g].size()) +
               BYTES_A_PLAYER * static_cast<std::int64_t>(parts);
    };
    co_await InSteps(isStopping, {groups.size(), divide});
    if (isStopped()) {
        co_return;
    }
    co_await NextFrame();  // This frame may have had its share of the work.
    std::size_t logged = 0;
    const bool isDone = co_await WorkThrough(
        tasks.size(), [&tasks](std::size_t task, std::int64_t& budget) { return tasks[task]->Advance(budget); },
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

    // The results taken and each search let go in the same pass; the incoming clubs are moved only once it has ended,
    // so that a run stopped in it leaves them as they were.
    std::set<const DbTeam*> withoutPlayers;
    const auto warnOf = [&withoutPlayers](const std::vector<const DbTeam*>& without) {
        for (const DbTeam* team : without) {
            if (withoutPlayers.insert(team).second) {
                Log::Warning("GetPlayersSimilarity: team '{}' has no players", team->shortName);
            }
        }
        return BYTES_A_CLUB + BYTES_A_PLAYER * std::ssize(without);
    };
    const auto takeTask = [&](std::size_t t) {
        const std::int64_t cost = warnOf(tasks[t]->WithoutPlayers());
        tasks[t].reset();
        return cost;
    };
    co_await InSteps(isStopping, {tasks.size(), takeTask});
    if (isStopped()) {
        co_return;
    }
    std::vector<TeamsResolution> resolutions;
    std::vector<std::size_t> toReview;  ///< Of the incoming clubs, in the order of the review.
    resolutions.reserve(searches.size());
    toReview.reserve(searches.size());
    const auto takeResult = [&](std::size_t k) {
        const std::int64_t cost = warnOf(searches[k]->WithoutPlayers());
        TeamsResolution resolution = searches[k]->Result();
        searches[k].reset();
        if (resolution.status == Status::Same) {
            sameTeamIDs.push_back(store.teams.AllTeams[resolution.teamsIndex].teamID);
        }
        if (resolution.status != Status::Same || !store.isAppUpdate) {
            resolution.teamsUpdateIndex = static_cast<int>(toReview.size());
            resolutions.push_back(resolution);
            toReview.push_back(order[k]);
        }
        return cost;
    };
    co_await InSteps(isStopping, {searches.size(), takeResult});
    if (isStopped()) {
        sameTeamIDs.clear();
        co_return;
    }
    std::vector<DbTeam> reviewed;
    reviewed.reserve(toReview.size());
    // Not stopped halfway, or the clubs would be left part moved.
    EachInSteps moving(toReview.size(), [&](std::size_t k) {
        reviewed.push_back(std::move(incoming[toReview[k]]));
        return BYTES_A_CLUB;
    });
    co_await InSlices([&moving] { return moving.Step(BYTES_A_STEP); });
    incoming = std::move(reviewed);
    teamsResolution = std::move(resolutions);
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
