// What the final whistle settles: the table or the cup, morale and the gate.

#include <array>
#include <optional>

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/match/Match.h"
#include "platform/Analytics.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "services/GameVersion.h"

namespace {

/// Indexes the tables of morale, points and coach events.
enum Outcome { WIN, DRAW, LOSS };

// These three arrays are indexed by Outcome, so their entries must keep the order win, draw, loss.
constexpr std::array POINTS{3, 1, 0};
constexpr std::array HOME_EVENTS{CoachEventType::HomeWin, CoachEventType::HomeDraw, CoachEventType::HomeLost};
constexpr std::array AWAY_EVENTS{CoachEventType::AwayWin, CoachEventType::AwayDraw, CoachEventType::AwayLost};

// The result as seen by the first team. Swapping the arguments turns WIN into LOSS and leaves DRAW
// as it is.
Outcome OutcomeFor(const Team* team, const Team* opponent) {
    const int lead = team->teamMatch.goals - opponent->teamMatch.goals;
    return lead > 0 ? WIN : (lead == 0 ? DRAW : LOSS);
}

// Books one side only, so PostMatch() calls it once for each. After a 2-1 the hosts get 2 goals
// for, 1 against and 3 points, the visitors 1 for, 2 against and none. Each side needs its record
// in this competition, because the line is changed through it directly.
void BookLeagueResult(const Match& match, bool isHome) {
    Team* team = match.Side(isHome);
    const Team* opponent = match.Side(!isHome);
    const Outcome outcome = OutcomeFor(team, opponent);
    TeamCompetitionData& line = *team->CompetitionData(match.competition);
    line.goalsFor += team->teamMatch.goals;
    line.goalsAgainst += opponent->teamMatch.goals;
    line.points += POINTS[outcome];
    ++line.matchesPlayed;
    line.matchesWon += outcome == WIN ? 1 : 0;
    line.matchesDrawn += outcome == DRAW ? 1 : 0;
    line.matchesLost += outcome == LOSS ? 1 : 0;
    team->MyCoach()->AddEvent((isHome ? HOME_EVENTS : AWAY_EVENTS)[outcome]);
}

void RecordMatchEnded(const Team* home, const Team* away) {
    const auto isHuman = [](const Team* team) { return team->HasHumanCoach() ? "True" : "False"; };
    Analytics::CustomEvent("MatchEnded",
                           {{"Version", GetGameVersion()},
                            {"HomeCoachHuman", isHuman(home)},
                            {"AwayCoachHuman", isHuman(away)},
                            {"HomeTeamSkill", std::to_string(home->averageSkill)},
                            {"AwayTeamSkill", std::to_string(away->averageSkill)},
                            {"HomeTeamFormation", home->teamMatch.GetFormation().FullName()},
                            {"AwayTeamFormation", away->teamMatch.GetFormation().FullName()},
                            {"Score", fmt::format("{0}-{1}", home->teamMatch.goals, away->teamMatch.goals)}});
}

/// The kind of gate a day of the competition brings, or none on a day without matches of its own.
std::optional<TransactionType> TicketsOf(CompetitionPhase phase) {
    switch (phase) {
        case CompetitionPhase::GroupStage:
            return TransactionType::TicketsLeague;
        case CompetitionPhase::Playoffs:
            return TransactionType::TicketsPlayoffs;
        case CompetitionPhase::FinalPhase:
            return TransactionType::TicketsFinalPhase;
        default:
            // The empty value makes PayTicketsToTeams() return before anyone is paid.
            return std::nullopt;
    }
}

}  // namespace

void Match::PostMatch() {
    // Both are null without a cup winner, as after a group match or a first leg. The test of the
    // loser below therefore keeps both teams in the cup after a first leg.
    const auto [winner, loser] = GetCupFinalTeamsByWinner();
    if (calEntry.competitionPhase == CompetitionPhase::GroupStage) {
        BookLeagueResult(*this, true);
        BookLeagueResult(*this, false);
    } else if (IsKnockOut() && loser != nullptr) {
        loser->RemoveFromCup(competition);
    }
    if (HasHumanCoach()) {
        RecordMatchEnded(homeTeam, awayTeam);
    }
    // Each side looks up its own outcome in its own table: after a home win the hosts read the WIN
    // entry of the home bonuses and the visitors the LOSS entry of the away bonuses.
    homeTeam->ChangeMorale(DeltaValueByMax(Single(moraleBonusHome[OutcomeFor(homeTeam, awayTeam)])));
    awayTeam->ChangeMorale(DeltaValueByMax(Single(moraleBonusAway[OutcomeFor(awayTeam, homeTeam)])));
    PayTicketsToTeams(false);
    homeTeam->PostMatch(this);
    awayTeam->PostMatch(this);
    // A decided final implies a winner, so the two pointers are set when they are handed over
    // here.
    if (IsCupFinalDecided()) {
        competition->DeclareFinalPhaseWinner(winner, loser);
    }
}

// The bonus is an upper limit scaled by a random share. With an average of 4 and a draw of 0.6 the
// product is 2.4, which is cut to 2.
int Match::DeltaValueByMax(float average) {
    return TruncateToInt(average * Random::Value());
}

// Follows the way the gate is paid out: the hosts have takings to see, and the visitors only in a
// single-leg tie, where the two sides share them.
bool Match::CanShowTicketSales() const {
    return homeTeam->HasPresentCoach(SimulationFlag::Match) ||
           (calEntry.matchType == MatchType::CupSingleLeg && awayTeam->HasPresentCoach(SimulationFlag::Match));
}

// A single-leg tie splits the gate, so sales of 10000 bring 5000 to each side. In any other match
// the hosts keep the whole sum. PostMatch() makes the regular payment with videoAdsSeen false.
void Match::PayTicketsToTeams(bool videoAdsSeen) {
    const std::optional<TransactionType> type = TicketsOf(calEntry.competitionPhase);
    if (!type) {
        return;
    }
    if (IsKnockOut() && calEntry.matchType == MatchType::CupSingleLeg) {
        PayToTeam(homeTeam, awayTeam, TicketSales() / 2, *type, videoAdsSeen);
        PayToTeam(awayTeam, homeTeam, TicketSales() / 2, *type, videoAdsSeen);
    } else {
        PayToTeam(homeTeam, awayTeam, TicketSales(), *type, videoAdsSeen);
    }
}

void Match::PayToTeam(Team* teamPayed, Team* teamNotPayed, std::int64_t ticketSales, TransactionType type,
                      bool videoAdsSeen) {
    // The regular payment also goes into the record of ticket income. With videoAdsSeen the sum is
    // paid only to a team whose coach is present, and the income record is left as it is, so the
    // same gate is not entered there by this path.
    if (!videoAdsSeen) {
        teamPayed->MoneyTransaction(ticketSales, type, false, teamNotPayed->ShortName());
        teamPayed->AddTicketIncome(teamNotPayed, competition, ticketPrice, attendance, ticketSales);
    } else if (teamPayed->HasPresentCoach(SimulationFlag::Match)) {
        teamPayed->MoneyTransaction(ticketSales, type, false, teamNotPayed->Name());
    }
}
