/*
 * Runs a career as one coroutine that repeats seasons: set up, walk the match days, show the
 * results, close the books. A loaded career enters in the middle and skips the set-up. The
 * routines share the world and the flags in `DataManager`, and `stopZubafon` is looked at after
 * the match days so that an abandoned season is never closed. Winners are settled before the
 * screens, and the yearly changes come after them.
 */
#include "engine/GameManager.h"

#include "engine/CareerScreens.h"
#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Log.h"
#include "services/Dialogs.h"
#include "services/ZubafonOptions.h"

namespace {

/// How long the end-of-season screens stay when no human is there to close them.
constexpr float UNATTENDED_SCREEN_SECONDS = 3;

bool SkipsOtherScreens() {
    return ZubafonOptions::instance->IsSimulationFlagActive(SimulationFlag::Other);
}

}  // namespace

void GameManager::Start() {
    Dialogs::instance->HideLoadingView();
    seasonLoop = routines.Start(StartSeasonLoop());
}

bool GameManager::IsRunning() const {
    return seasonLoop.IsRunning();
}

Routine GameManager::StartSeasonLoop() {
    DataManager& data = *DataManager::instance;
    while (!data.stopZubafon) {
        // `BeginSeason` would put a loaded career back on calendar day 0 and build its calendar
        // anew.
        if (!data.isLoadedGame) {
            BeginSeason();
        }
        if (data.allCompetitions.IsEmpty()) {
            throw std::logic_error("GameManager.StartSeasonLoop(): the career has no competitions");
        }
        co_await LoopMatchDays();
        // Leaving in mid-season must not reach `EndOfSeason`, which would raise the season number.
        if (data.stopZubafon) {
            break;
        }
        co_await ShowEndOfSeasonStuff();
        co_await CareerScreens::instance->AnnounceCoachEvents();
        if (!SkipsOtherScreens()) {
            co_await CareerScreens::instance->ShowCoachNews(COACH_NEWS_WAIT_TIME);
        }
    }
}

void GameManager::BeginSeason() {
    World& world = *World::instance;
    world.properties.gameDay.currentCalendarDay = 0;
    world.allTeams.BeginSeason();
    world.allPlayers.BeginSeason();
    world.allCoaches.BeginSeason();
    world.allDivisions.BeginSeason();
    world.allCompetitions.BeginSeason();
    StartGlobalCalendar();
    CheckPlayerCount();
}

// Compares the sum of all squads with the world's player list. Squads of 20 and 22 need 42 listed
// players; 43 is logged as an error, and play goes on.
void GameManager::CheckPlayerCount() {
    const World& world = *World::instance;
    int inSquads = 0;
    for (const Team* team : world.allTeams) {
        inSquads += team->players.Count();
    }
    if (inSquads != world.allPlayers.Count()) {
        Log::Error("BeginSeason(). Player count in all teams: {0}. allPlayers.count: {1}", inSquads,
                   world.allPlayers.Count());
    }
}

Routine GameManager::ShowEndOfSeasonStuff() {
    DataManager& data = *DataManager::instance;
    // A present coach without a club does not count as attending.
    const bool attended = std::ranges::any_of(data.allCoaches.GetAllHumanCoaches(), [](const Coach* coach) {
        return coach->Present(SimulationFlag::Other) && coach->MyTeam() != nullptr;
    });
    const float secondsToClose = attended ? 0 : UNATTENDED_SCREEN_SECONDS;

    data.allCompetitions.CheckWinners();
    // Raised between `CheckWinners` and `EndOfSeason`, the only stretch where the winners are
    // known and the final tables still stand.
    data.seasonDecided.Raise();
    // Loops over a copy, since other code can run while a screen is awaited.
    for (Competition* competition : ListOfCompetitions(data.allCompetitions)) {
        if (competition->HasPresentCoach(SimulationFlag::Match)) {
            co_await CareerScreens::instance->ShowEndSeasonView(competition, GetBestAttackTeam(), secondsToClose);
        }
    }
    if (!SkipsOtherScreens()) {
        co_await ShowBestStrikers(secondsToClose);
    }
    co_await EndOfSeason();
}

Team* GameManager::GetBestAttackTeam() {
    const ListOfTeams& teams = World::instance->allTeams;
    // On equal goals the first club in the list wins: with 61, 70 and 70 it is the second. Null
    // when the world has no clubs.
    return teams.IsEmpty() ? nullptr : *std::ranges::max_element(teams, {}, &Team::TotalSeasonGoals);
}

Routine GameManager::ShowBestStrikers(float secondsToClose) {
    // Forced, because the list may already have been filled today.
    DataManager::instance->UpdateStrikers(true, true, true);
    co_await CareerScreens::instance->ShowBestStrikersView(nullptr, secondsToClose);
}

Routine GameManager::EndOfSeason() {
    DataManager& data = *DataManager::instance;
    data.allTeams.EndOfSeason();
    data.allPlayers.EndOfSeason();
    data.allCoaches.EndOfSeason();
    data.allCompetitions.EndOfSeason();
    data.allCountries.SetTargetSkillsOutsideNationalLeagues();
    // Comes after the competitions have closed their season, as it looks at the division each club
    // has then.
    co_await CheckForceFireHumanCoaches();
    // Raised before the signal, so listeners to `seasonClosed` already read the next number: 5
    // when season 4 closes.
    ++data.properties.currentSeasonNumber;
    data.seasonClosed.Raise();
}

Routine GameManager::CheckForceFireHumanCoaches() {
    for (const Coach* coach : World::instance->allCoaches.GetAllHumanCoaches()) {
        Team* team = coach->MyTeam();
        if (team != nullptr && team->GetLeagueDivision(CompetitionType::NationalLeague) == nullptr) {
            co_await coachMarket.ForceFireCoach(team);
        }
    }
}
