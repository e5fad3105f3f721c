// A competition through its season: the cup draws, the winners, and who goes up, down and abroad at the end.

#include <bit>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "services/util/Arithmetic.h"

namespace {

/// The clubs left after a knock-out round that starts with so many: the largest power of two below their number.
int SurvivorsOfRound(int numTeams) {
    // Taking one off first makes an exact power of two fall to its half: 16 clubs give
    // bit_floor(15) = 8, while 17 to 32 all give 16. One club or none gives 0, so the cast never
    // sees a negative number.
    return numTeams > 1 ? static_cast<int>(std::bit_floor(static_cast<unsigned>(numTeams - 1))) : 0;
}

int NumQualifying(const CompetitionQualification& rule, const Division* topDivision) {
    // The share is cut down, not rounded, before the limits apply: 0.25 of 18 clubs is 4.5, so 4,
    // and a rule with a maximum of 3 then gives 3.
    const int share = TruncateToInt(rule.divisionRangeMax * Single(topDivision->teams.Count()));
    return Util::Clamp(share, rule.numTeamsMin, rule.numTeamsMax);
}

}  // namespace

void Competition::BeginSeason() {
    terminated = false;
    if (IsLeague()) {
        return;
    }
    PhaseTeams(CompetitionPhase::FinalPhase) = allCompetitionTeams;
    // The states must be reset before the draw below, which would pass over a club still marked as
    // eliminated.
    for (Team* team : allCompetitionTeams) {
        team->CompetitionData(this)->isInCup = IsInCup::Playing;
    }
    firstRoundPlayed[EnumIndex(CompetitionPhase::FinalPhase)] = SurvivorsOfRound(allCompetitionTeams.Count());
    CupDraw(CompetitionPhase::FinalPhase);
}

void Competition::CupDraw(CompetitionPhase phase) {
    auto remaining = PhaseTeams(phase).Where([this](const Team* team) {
        // Clubs that sat out the last round come back in here; those in another state stay out of
        // the draw.
        const IsInCup state = team->CompetitionData(this)->isInCup;
        return state == IsInCup::Playing || state == IsInCup::SkipNext;
    });
    if (remaining.Count() < 2) {
        return;
    }
    remaining.Shuffle();
    // Just enough clubs play to bring the number down to a power of two. With 20 left, 2 * (20 -
    // 16) = 8 play and 12 skip, so 4 winners and those 12 make 16. With 16 left, all of them play.
    const int numPlaying = 2 * (remaining.Count() - SurvivorsOfRound(remaining.Count()));
    for (int i = 0; i < remaining.Count(); ++i) {
        TeamCompetitionData* record = remaining[i]->CompetitionData(this);
        record->goalsFirstLeg = 0;
        record->isInCup = i < numPlaying ? IsInCup::Playing : IsInCup::SkipNext;
        record->cupOrder = i < numPlaying ? i : -1;
    }
}

ListOfTeams Competition::GetTeamsInCupState(IsInCup state) const {
    return allCompetitionTeams.Where<ListOfTeams>(
        [&](const Team* team) { return team->CompetitionData(this)->isInCup == state; });
}

void Competition::CheckWinner() {
    // Cups leave here, as DeclareFinalPhaseWinner fills their podium. A league's winner comes from
    // its top division alone.
    if (!IsLeague() || divisions.IsEmpty()) {
        return;
    }
    ListOfTeams& table = divisions[0]->teams;
    table.SortBySeasonPoints(this);
    SetPodiumPlace(1, table[0], CoachEventType::CompetitionWon);
    SetPodiumPlace(2, table[1], CoachEventType::CompetitionSecond);
    if (table.Count() > 2) {
        SetPodiumPlace(3, table[2], CoachEventType::CompetitionThird);
    }
    RecordWinners();
}

void Competition::DeclareFinalPhaseWinner(Team* firstPlaceTeam, Team* secondPlaceTeam) {
    // Takes the competition out of GetActiveCompetitionsByPhase until BeginSeason clears the flag.
    terminated = true;
    SetPodiumPlace(1, firstPlaceTeam, CoachEventType::CompetitionWon);
    SetPodiumPlace(2, secondPlaceTeam, CoachEventType::CompetitionSecond);
    RecordWinners();
}

void Competition::SetPodiumPlace(int place, Team* team, CoachEventType eventType) {
    podium.SetPlace(place, team, team->MyCoach());
    team->MyCoach()->AddEvent(eventType, this);
}

void Competition::RecordWinners() {
    // The places must be set before this, and the season number must still be that of the season
    // played.
    lastWinners.Add({.year = World::instance->properties.currentSeasonNumber, .podium = podium});
    const TeamCoach winner = podium.GetWinner();
    winner.MyTeam()->AddCompetitionWon(this);
    winner.MyCoach()->AddCompetitionWon(this);
}

void Competition::EndOfSeason() {
    supernumeraryTeams.Shuffle();
    if (IsLeague()) {
        divisions.EndOfSeason(this);
    }
    // Only after the divisions have swapped clubs, since promotion and relegation need the full
    // tables.
    if (configuration.endOfSeasonActions.clearTeamsInPhases) {
        phaseTeams = {};
        divisions.RemoveAllTeams();
    }
    if (configuration.endOfSeasonActions.removeAllTeams) {
        RemoveAllTeams();
    }
}

void Competition::CheckNextYearTeams() {
    if (!IsLeague() || divisions.IsEmpty()) {
        return;
    }
    // The end-of-season moves take clubs from the end of this list and append the newcomers, so
    // the places above them still follow the final table.
    const ListOfTeams& table = divisions[0]->teams;
    int nextPlace = 0;
    for (const CompetitionQualification& rule : competitionQualifications) {
        const int count = NumQualifying(rule, divisions[0]);
        // A rule that would run past the table is dropped whole, but a smaller one after it may
        // still fit: with 18 clubs and nextPlace at 16, 3 places are too many and 2 are not.
        if (nextPlace + count > table.Count()) {
            continue;
        }
        if (rule.forCompetition == nullptr) {
            Log::Error("Competition.CheckNextYearTeams forCompetitionId: {0}; competition exists: {1} -> ex: {2}",
                       rule.forCompetitionID, false, "no competition to enter");
            continue;
        }
        ListOfTeams qualified;
        for (int i = 0; i < count; ++i) {
            qualified.Add(table[nextPlace + i]);
        }
        qualified.SortByLeaguePosition(this);
        for (Team* team : qualified) {
            if (rule.exceptInCompetition == nullptr || !rule.exceptInCompetition->HasTeam(team)) {
                rule.forCompetition->AddTeam(team);
                ++nextPlace;
            }
        }
    }
}

std::vector<Competition*> Competition::GetQualifyingTeams() const {
    std::vector<Competition*> targets;
    if (IsLeague() && !divisions.IsEmpty()) {
        for (const CompetitionQualification& rule : competitionQualifications) {
            // Each place adds one entry, so 4 places for one competition and 2 for another make a
            // list of 6. A count of zero or less adds nothing, which keeps the cast below from
            // wrapping.
            const int count = std::min(NumQualifying(rule, divisions[0]), divisions[0]->teams.Count() - 1);
            if (rule.forCompetition != nullptr && count > 0) {
                targets.insert(targets.end(), static_cast<std::size_t>(count), rule.forCompetition);
            }
        }
    }
    return targets;
}

int Competition::NumTeamsSwapping() const {
    return Calendars::numberTeamsSwapping[World::instance->properties.divConfigIndex[EnumIndex(competitionType)]];
}
