// What a club does when a career starts, when a season begins, before each match and after each day.

#include <stdexcept>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "platform/Log.h"

namespace {

// Only reports and repairs nothing. The null tests come first because the later branches read
// through those pointers.
void LogBrokenCoachLink(const Team* team) {
    const Coach* coach = team->MyCoach();
    if (coach == nullptr) {
        Log::Error("Equipa sem treinador: {0}.", team->Name());
    } else if (coach->MyTeam() == nullptr) {
        Log::Error("Treinador ({0}) não tem equipa ({1}) marcada.", coach->Name(), team->Name());
    } else if (coach->MyTeam() != team) {
        Log::Error("Treinador ({0}) não tem equipa correcta. Coach.MyTeam = {1}, but this team = {2}.", coach->Name(),
                   coach->MyTeam()->Name(), team->Name());
    }
}

}  // namespace

// The order matters: the players get their skills first, the average is taken from them, and the
// number of seats follows from that average.
void Team::Initialize() {
    InitalizePlayers();
    InitBank();
    ComputeAverageSkill();
    stadium.SetInitialNumberSeats(averageSkill);
    SetInitialTicketPrice();
}

void Team::InitalizePlayers() {
    for (Player* player : players) {
        player->Initialize(TargetPlayerSkill());
    }
    UpdateTotalSalaries();
}

// The season is cleared before the pending transactions run, so that nothing they book into it is
// wiped. Old competition records are emptied before the club joins its new competitions.
void Team::BeginSeason() {
    teamSeason.Reset();
    ResetCompetitionData();
    ProcessPendingTransactions();
    ComputeAverageSkill();
    RegisterForCompetitions();
}

void Team::RegisterForCompetitions() {
    for (Competition* competition : nextYearCompetitions) {
        competition->AddTeam(this);
    }
    // Emptied so that the next season does not enter the club in the same competitions again.
    nextYearCompetitions.Clear();
}

void Team::SetLeagueRoundPositions(const Division* division, int teamIndex) {
    const auto& sizes = Calendars::divisionConfigurations;
    // The place of the division's size in the list of configurations is also the index of its
    // table of round positions. A size that is not listed throws.
    const auto size = std::ranges::find(sizes, division->teams.Count());
    if (size == sizes.end()) {
        throw std::runtime_error(
            fmt::format("Error in Team.SetLeagueRoundPositions(), divisionConfigurationIndex not found for "
                        "division.teams.Count = {0}",
                        division->teams.Count()));
    }
    // A club without a record in this competition is passed over silently.
    if (TeamCompetitionData* record = CompetitionData(division)) {
        record->leagueRoundPositions = Calendars::AllLeagueRoundPositions()[size - sizes.begin()][teamIndex];
    }
}

// Needs the round positions to be set already, because `FindOpponent` reads them. It only appends,
// so a second call in the same season would list the days twice.
void Team::StartCalendar() {
    for (const GlobalCalendarEntry& day : World::instance->properties.globalCalendar) {
        const CompetitionType type = day.competitionType;
        const bool isLeagueDay = type == CompetitionType::NationalLeague || type == CompetitionType::SuperLeague;
        if (isLeagueDay && GetLeagueDivision(type) != nullptr) {
            const auto [opponent, isHome] = FindOpponent(day);
            teamSeason.calendar.Add({day, opponent, isHome});
        }
    }
}

Team::Fixture Team::FindOpponent(const GlobalCalendarEntry& day) const {
    const Competition* competition = FindCompetition(day);
    const Division* division = MyDivision(competition);
    if (division == nullptr) {
        return {};
    }
    // Rounds count from 1, the table from 0.
    const int roundIndex = day.round - 1;
    // Relies on a club with a division also having a record in that competition.
    const int place = CompetitionData(competition)->leagueRoundPositions.at(roundIndex);
    // Neighbouring places meet and the odd one is at home: place 5 hosts place 6, while place 6
    // travels to place 5.
    const bool isHome = place % 2 == 1;
    const int opponentPlace = isHome ? place + 1 : place - 1;
    return {division->teams.FindTeamByLeagueRoundPosition(competition, roundIndex, opponentPlace), isHome};
}

// The salary total is refreshed before either branch. A present human coach gets offers for
// players worked out; otherwise the club adjusts its salaries itself.
void Team::PrePrepareMatch(const Match* match) {
    teamMatch.isHome = match->CheckTeamPlaysHome(this);
    UpdateTotalSalaries();
    if (HasPresentCoach(SimulationFlag::TeamManagement)) {
        PrePrepareMatchByHuman();
    } else {
        PrePrepareMatchByComputer();
    }
}

void Team::PrePrepareMatchByHuman() {
    ComputePlayerOffers();
}

void Team::PrePrepareMatchByComputer() {
    AutoUpdatePlayerSalaries();
}

// Building comes before paying back the loan, so it has first call on the money. The side must be
// chosen before attack and defence are computed from it, and `prepared` is set once all is done.
void Team::PrepareMatchByComputer() {
    UpdateDirectSellPrices();
    TryBuildStadium();
    TryPayLoan();
    SetPlayersByBestFormation();
    ComputeAverageAttackDefence();
    teamMatch.prepared = true;
}

void Team::PostDay() {
    LogBrokenCoachLink(this);
    players.PostDay();
}
