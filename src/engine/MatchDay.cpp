// The walk through a season's calendar, and everything one day of it does.

#include "engine/CareerScreens.h"
#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Log.h"
#include "services/Dialogs.h"
#include "services/ZubafonOptions.h"

namespace {

// Passed to the standings view as its time in seconds.
constexpr int STANDINGS_SECONDS = 10;

bool IsLeagueDay(const GlobalCalendarEntry& day) {
    return day.competitionPhase == CompetitionPhase::GroupStage;
}

/// The options can leave out the leagues, or their later rounds.
bool IsLeftOut(const GlobalCalendarEntry& day) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    // The limit itself is still played: with 10 rounds per season, round 10 takes place and round
    // 11 is left out. Cup days never are.
    return IsLeagueDay(day) && (!options.playLeague || day.round > options.playLeagueRoundsPerSeason);
}

Competition* StandingsToOpenOn(const ListOfCompetitions& competitions) {
    Competition* coached = competitions.FindFirst(
        [](const Competition* competition) { return competition->HasPresentCoach(SimulationFlag::Invitations); });
    // `At(0)` relies on the season loop having refused a career without competitions.
    return coached != nullptr ? coached : competitions.At(0);
}

// Runs once per match day, before the teams are prepared. With a frequency of 3 and a count of 0,
// three days raise the count to 3 and the fourth saves. The count also grows while auto-save is
// off.
Routine AutoSaveWhenDue() {
    DataManager& data = *DataManager::instance;
    const ZubafonOptions& options = *ZubafonOptions::instance;
    if (!options.autoSave || data.matchesWithoutSaving < options.autoSaveMatchesFrequency) {
        ++data.matchesWithoutSaving;
        co_return;
    }
    Dialogs::instance->ShowLoadingView("GAME_AUTO_SAVING");
    // Gives the loading view a frame to appear before the save holds up the thread.
    co_await NextFrame();
    data.SaveGame(true);
    Dialogs::instance->HideLoadingView();
}

/// Home club first, unless that would have a human choose his side before the computer has chosen the other.
std::array<Team*, 2> InOrderOfPreparation(const Match* match) {
    if (match->homeTeam->HasPresentCoach(SimulationFlag::TeamManagement) &&
        !match->awayTeam->HasPresentCoach(SimulationFlag::TeamManagement)) {
        return {match->awayTeam, match->homeTeam};
    }
    return {match->homeTeam, match->awayTeam};
}

Routine WaitForHumanCoach(Match* match, Team* team) {
    DataManager& data = *DataManager::instance;
    // Stopping the career ends the wait too; otherwise the routine would hang on a team nobody
    // will prepare.
    const auto isOver = [&data, team] { return team->teamMatch.prepared || data.stopZubafon; };
    // A team that is prepared already needs no screen.
    if (!isOver()) {
        CareerScreens::instance->ShowTeamView(team, match);
        co_await Until(isOver);
    }
    data.isNewGame = false;
    data.isLoadedGame = false;
}

}  // namespace

// Plays the calendar from the first day, or from the saved day of a loaded career. Each day is
// either skipped or played, and then goes through `EndDay`.
Routine GameManager::LoopMatchDays() {
    DataManager& data = *DataManager::instance;
    GlobalCalendar& calendar = data.properties.globalCalendar;
    int position = data.isLoadedGame ? data.properties.gameDay.currentCalendarDay : 0;
    while (position < calendar.Count()) {
        GlobalCalendarEntry& day = calendar[position];
        // A loaded day is never skipped here; `PlayLeagueDay` makes that check itself.
        const bool skipped = !data.isLoadedGame && IsLeftOut(day);
        if (skipped) {
            Log::Info("[GameManager] skipping day");
            day.played = true;
        } else {
            Log::Info("[GameManager] not skipping day");
            data.properties.gameDay.Reset();
            co_await (IsLeagueDay(day) ? PlayLeagueDay(day) : PlayCupDay(day));
            // Returns before `EndDay`, so an interrupted day neither moves the calendar on nor
            // clears its matches.
            if (data.stopZubafon) {
                co_return;
            }
        }
        // Also when the saved day was left out: the next one has no saved matches to resume.
        data.isLoadedGame = false;
        co_await EndDay();
        // A skipped day has to advance even while days are repeated, or the loop would never get
        // past it.
        if (skipped || !ZubafonOptions::instance->repeatSameCalendarDay) {
            ++position;
        }
    }
    data.isLoadedGame = false;
}

Routine GameManager::PlayCupDay(GlobalCalendarEntry& day) {
    DataManager& data = *DataManager::instance;
    // A loaded day brings its own matches; creating them again would replace the saved ones.
    if (!data.isLoadedGame) {
        data.CreateMatches(day);
    }
    co_await PrepareAndPlayMatches();
    if (data.stopZubafon) {
        co_return;
    }
    // A first leg leaves the tie open, so the draw waits for the second leg or a single match.
    if (day.matchType == MatchType::CupSecondLeg || day.matchType == MatchType::CupSingleLeg) {
        day.CupDraw();
    }
    day.played = true;
}

Routine GameManager::PlayLeagueDay(GlobalCalendarEntry& day) {
    DataManager& data = *DataManager::instance;
    ZubafonOptions& options = *ZubafonOptions::instance;
    Log::Info("[GameManager] group stage");
    // Done before the matches are prepared, so that the human coaches are back for them. With 10
    // rounds per season the simulation ends ahead of round 10, or ahead of the last round if that
    // comes first.
    if (options.simulationStopBeforeLastMatch && (day.isLastRound || day.round == options.playLeagueRoundsPerSeason)) {
        options.simulationMode = ZubafonOptions::SimulationMode::Off;
    }
    // Only a loaded day can still be left out at this point, since the calendar loop filters the
    // others.
    if (IsLeftOut(day)) {
        co_return;
    }
    if (!data.isLoadedGame) {
        data.CreateMatches(day);
        data.allPlayers.Shuffle();
    }
    co_await PrepareAndPlayMatches();
    if (data.stopZubafon) {
        co_return;
    }

    data.allDivisions.PostDay();
    const bool watched = data.allCompetitions.HasPresentCoach(SimulationFlag::Match);
    Log::Info("[GameManager] has human coach -> {0}", watched ? "True" : "False");
    if (watched) {
        co_await CareerScreens::instance->ShowStandingsView(StandingsToOpenOn(data.allCompetitions), STANDINGS_SECONDS,
                                                            nullptr);
    }
    day.played = true;
}

// Closes each day, skipped ones included. The matches are cleared last, after the daily updates,
// the news and the transfers.
Routine GameManager::EndDay() {
    World& world = *World::instance;
    const ZubafonOptions& options = *ZubafonOptions::instance;
    Log::Info("[GameManager] post day");
    world.allTeams.PostDay();
    world.allCoaches.PostDay();
    world.allCompetitions.PostDay();
    if (!options.repeatSameCalendarDay) {
        co_await CareerScreens::instance->ShowCoachNews(COACH_NEWS_WAIT_TIME);
    }
    // Starting from 30 and falling by one at the end of each day, the count is first below 1 on
    // the 31st call.
    if (daysUntilSuggestRegistration < 1) {
        co_await ShowRegisterAccountTip();
    }
    if (!options.repeatSameCalendarDay) {
        world.TransferPlayers();
    }
    NextRound();
    --daysUntilSuggestRegistration;
}

void GameManager::NextRound() {
    ResetMatches();
    // While a day is repeated its matches are still cleared, but the calendar day stands still.
    if (!ZubafonOptions::instance->repeatSameCalendarDay) {
        ++World::instance->properties.gameDay.currentCalendarDay;
    }
}

void GameManager::ResetMatches() {
    World::instance->allMatches.Clear();
}

// The order matters: the save comes before any team is prepared, so a loaded career resumes with
// preparation. Salaries are due only once it is certain that matches will be played.
Routine GameManager::PrepareAndPlayMatches() {
    DataManager& data = *DataManager::instance;
    co_await AutoSaveWhenDue();
    co_await PrepareMatches();
    if (data.stopZubafon || data.allMatches.IsEmpty()) {
        co_return;
    }
    PaySalaries();
    co_await PlayMatches();
    if (ZubafonOptions::instance->showMatchResume) {
        co_await CareerScreens::instance->ShowMatchesResumeView();
    }
    co_await coachMarket.AnalyseCoachDismiss();
}

Routine GameManager::PrepareMatches() {
    DataManager& data = *DataManager::instance;
    Dialogs::instance->ShowLoadingView("WAIT_PREPARE_MATCHES");
    co_await NextFrame();

    // A copy, because the routine waits inside the loop.
    for (Match* match : ListOfMatches(data.allMatches)) {
        for (Team* team : InOrderOfPreparation(match)) {
            // After a stop the remaining teams are passed over rather than returning, so that the
            // loading view is still hidden below.
            if (!data.stopZubafon) {
                co_await PrepareTeam(match, team);
            }
        }
    }
    // Covers days without a human coach, whose wait would have cleared the flag.
    data.isLoadedGame = false;
    if (!data.stopZubafon) {
        data.allMatches.PreMatch();
    }
    Dialogs::instance->HideLoadingView();
}

// Hands a human's team to its coach and waits; a computer's team may first auction a player and is
// then set up. A failure is logged for that team alone, and the others are still prepared.
Routine GameManager::PrepareTeam(Match* currentMatch, Team* team) {
    try {
        team->PrePrepareMatch(currentMatch);
        if (team->HasPresentCoach(SimulationFlag::TeamManagement)) {
            co_await WaitForHumanCoach(currentMatch, team);
            co_return;
        }
        // While the career counts as loaded, no player is put up for sale. An empty lot means
        // there is no auction.
        const Team::AuctionLot lot = DataManager::instance->isLoadedGame ? Team::AuctionLot() : team->TrySellPlayers();
        if (lot.player != nullptr) {
            Log::Info("Trying to sell {0} with skill level {1}", lot.player->Name(), lot.player->skill);
            co_await CareerScreens::instance->ShowAuctionView(lot.player, lot.basePrice, false, false, {});
            co_await NextFrame();
        }
        // Follows the auction, so the team is set up only after any sale has been dealt with.
        team->PrepareMatchByComputer();
    } catch (const std::exception& failure) {
        Log::Error("PrepareTeam failed for team='{0}' match='{1} vs {2}': {3}", team->Name(),
                   currentMatch->homeTeam->Name(), currentMatch->awayTeam->Name(), failure.what());
    }
}

void GameManager::PaySalaries() {
    // Goes by the day's matches: a club without one pays nothing that day.
    for (const Match* match : World::instance->allMatches) {
        match->homeTeam->PaySalaries();
        match->awayTeam->PaySalaries();
    }
}

Routine GameManager::PlayMatches() {
    // Hands the view's routine on without awaiting it here; the caller waits for it.
    return CareerScreens::instance->ShowMatchesView();
}
