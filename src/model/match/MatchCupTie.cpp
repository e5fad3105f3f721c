// When a match may end, and who goes through in a cup tie.

#include "model/club/ListOfTeams.h"
#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "services/ZubafonOptions.h"

namespace {

MatchCupRoundWinner Leader(int home, int away) {
    if (home == away) {
        return MatchCupRoundWinner::None;
    }
    return home > away ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
}

// A side is still in it while its goals plus its remaining kicks at least equal the other side's
// goals. With two kicks left, 1 goal against 3 keeps the shoot-out open (1 + 2 >= 3), but 1
// against 4 does not. Drawing level is enough, because a tie leads on to sudden death.
bool CanStillCatchUp(const TeamMatch& side, const TeamMatch& other) {
    const int kicksLeft = PENALTIES_COUNT_UNTIL_SUDDEN_DEATH - side.penaltiesShot;
    return side.penaltyShootoutGoals + kicksLeft >= other.penaltyShootoutGoals;
}

}  // namespace

bool Match::IsKnockOut() const {
    return calEntry.competitionPhase == CompetitionPhase::Playoffs ||
           calEntry.competitionPhase == CompetitionPhase::FinalPhase;
}

int Match::GoalsFirstLeg(const Team* team) const {
    const TeamCompetitionData* record = team->CompetitionData(competition);
    return record != nullptr ? record->goalsFirstLeg : 0;
}

// More than a question: in a knock-out match the call may settle matchCupRoundWinner on the way.
// Group matches may end at any score and a first leg may end without a winner, while other
// knock-out matches have to wait for one. Phases that are neither give false.
bool Match::CanTerminate(bool mustTerminate) {
    if (!IsKnockOut()) {
        return calEntry.competitionPhase == CompetitionPhase::GroupStage;
    }
    CheckCupRoundWinner(mustTerminate);
    return calEntry.matchType == MatchType::CupFirstLeg || HasWinner();
}

// The early return keeps a winner that is already set, so repeated calls do not draw a random one
// again. First legs leave through the last branch with nothing decided.
void Match::CheckCupRoundWinner(bool mustTerminate) {
    if (HasWinner() || !IsKnockOut()) {
        return;
    }
    const int home = homeTeam->teamMatch.goals;
    const int away = awayTeam->teamMatch.goals;
    if (calEntry.matchType == MatchType::CupSingleLeg) {
        matchCupRoundWinner = Leader(home, away);
    } else if (calEntry.matchType == MatchType::CupSecondLeg) {
        // Suppose today's hosts lost the first leg 0-1 and now win 2-1. The totals are 2 + 0 and 1
        // + 1, so they are level, and the away goals compare 0 with 1, which sends the visitors
        // through.
        matchCupRoundWinner = Leader(home + GoalsFirstLeg(homeTeam), away + GoalsFirstLeg(awayTeam));
        if (!HasWinner()) {
            // Away goals: today's hosts scored theirs in the first leg.
            matchCupRoundWinner = Leader(GoalsFirstLeg(homeTeam), away);
        }
    } else {
        return;
    }
    // With shoot-outs enabled and mustTerminate false, a level tie keeps no winner. CanTerminate()
    // then answers false, and the match has to go on.
    if (!HasWinner() && (mustTerminate || !ZubafonOptions::instance->penaltiesShootoutEnabled)) {
        matchCupRoundWinner = ChooseRandomCupMatchWinner();
    }
}

MatchCupRoundWinner Match::ChooseRandomCupMatchWinner() const {
    const ZubList<Team> both{homeTeam, awayTeam};
    return both.GetRandomItem(TeamWeightCriteria::AverageSkill) == homeTeam ? MatchCupRoundWinner::Home
                                                                            : MatchCupRoundWinner::Away;
}

void Match::PreparePenaltyShootout() {
    homeTeam->PreparePenaltyShootout();
    awayTeam->PreparePenaltyShootout();
}

void Match::AnnouncePenaltyTaker(bool isHomeTeam, int gameTime) {
    Team* team = Side(isHomeTeam);
    team->GenerateMatchEvent(this, MatchEventType::PenaltyPlayer, team->teamMatch.penaltyPlayers[0], gameTime);
}

// The taker is read from place 0, as in AnnouncePenaltyTaker(), so the announced player is the one
// who shoots. Reordering has to wait until after the kick, and it lets the next player come to the
// front. The list must not be empty.
void Match::ShootPenaltyForComputer(bool isHomeTeam, int gameTime) {
    TeamMatch& side = Side(isHomeTeam)->teamMatch;
    ShootPenalty(isHomeTeam, side.penaltyPlayers[0], false, gameTime);
    side.ReorderPenaltyPlayers(0, side.penaltyPlayers.Count() - 1);
}

// Returns true while more kicks are needed and false once the shoot-out is settled. In sudden
// death the home side goes first: if it has one kick more, the visitors still get their reply, and
// only then do unequal goals end it. At the end of the regular kicks 4-4 goes on, while 5-4 is
// over because 4 + 0 < 5.
bool Match::CheckFinishedPenalties() {
    TeamMatch& home = homeTeam->teamMatch;
    TeamMatch& away = awayTeam->teamMatch;
    const bool suddenDeath = home.penaltiesShot > PENALTIES_COUNT_UNTIL_SUDDEN_DEATH;
    const bool goesOn =
        suddenDeath ? away.penaltiesShot < home.penaltiesShot || home.penaltyShootoutGoals == away.penaltyShootoutGoals
                    : CanStillCatchUp(home, away) && CanStillCatchUp(away, home);
    if (!goesOn) {
        // The winner must be stored before GetCupFinalTeamsByWinner() is called, since that method
        // reads it and gives two null pointers without one.
        matchCupRoundWinner = Leader(home.penaltyShootoutGoals, away.penaltyShootoutGoals);
        const auto [winner, loser] = GetCupFinalTeamsByWinner();
        winner->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Won;
        loser->teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Lost;
    }
    return goesOn;
}

// Asking the home side is enough, because CheckFinishedPenalties() sets Won and Lost on the two
// sides together.
bool Match::DecidedByShootout() const {
    const PenaltyShootoutStatus status = homeTeam->teamMatch.penaltyShootoutStatus;
    return status == PenaltyShootoutStatus::Won || status == PenaltyShootoutStatus::Lost;
}

bool Match::IsCupFinalDecided() const {
    return calEntry.round == 1 && competition->activePhase == CompetitionPhase::FinalPhase &&
           competition->configuration.winnerCriteria == CompetionWinnerCriteria::Cup && HasWinner();
}

// The winner comes first, the loser second. Both are null while the tie is undecided, so callers
// have to check before using them.
std::pair<Team*, Team*> Match::GetCupFinalTeamsByWinner() const {
    if (!HasWinner()) {
        return {};
    }
    const bool homeWon = matchCupRoundWinner == MatchCupRoundWinner::Home;
    return {Side(homeWon), Side(!homeWon)};
}
