// Who meets whom on a calendar day. The fixture table and the cup draw each put opponents next to each other in a
// list of clubs, so a day's matches are the neighbours of that list.

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Log.h"

namespace {

void PairDivision(World& world, Division* division, const GlobalCalendarEntry& day) {
    ListOfTeams& teams = division->teams;
    // Rounds count from 1 and the sort from 0, so round 1 asks for position 0.
    teams.SortByLeagueRoundPosition(day, day.round - 1);
    teams.ResetMatch();
    // With an odd number of clubs the last one has no neighbour and gets no match: five clubs give
    // pairs 0-1 and 2-3.
    for (int i = 0; i + 1 < teams.Count(); i += 2) {
        world.allMatches.Create(division, teams[i], teams[i + 1], day);
    }
}

bool PlaysOn(const Competition* cup, const GlobalCalendarEntry& day) {
    if (day.competition != nullptr) {
        return cup == day.competition;
    }
    // A cup round is numbered by its ties, so it falls as the cup goes on. A cup that starts with
    // 4 ties sits out the day of round 8 and joins on that of round 4.
    return cup->competitionType == day.competitionType && cup->FirstRoundPlayed(day.competitionPhase) >= day.round;
}

void PairCup(World& world, Competition* cup, const GlobalCalendarEntry& day) {
    ListOfTeams& teams = cup->PhaseTeams(day.competitionPhase);
    teams.SortByCupOrder(cup);
    teams.ResetMatch();
    const auto isPlaying = [cup](const Team* team) { return team->CompetitionData(cup)->isInCup == IsInCup::Playing; };
    for (int i = 0; i + 1 < teams.Count(); i += 2) {
        Team* home = teams[i];
        Team* away = teams[i + 1];
        // The sort gives both legs the same neighbours, so the swap alone changes who is at home.
        if (day.matchType == MatchType::CupSecondLeg) {
            std::swap(home, away);
        }
        if (isPlaying(home) && isPlaying(away)) {
            world.allMatches.Create(nullptr, home, away, day);
        }
    }
}

}  // namespace

void DataManager::CreateMatches(const GlobalCalendarEntry& calEntry) {
    if (allDivisions.IsEmpty()) {
        Log::Error("Divisions not created before creating matches!");
        return;
    }
    // Emptied before the matches are destroyed, so that it keeps no pointers to them.
    recordedMatches.Clear();
    allMatches.DestroyAll();

    if (calEntry.competitionPhase == CompetitionPhase::GroupStage) {
        for (Division* division : allDivisions) {
            const Competition* league = division->MyCompetition();
            if (league != nullptr && league->competitionType == calEntry.competitionType) {
                PairDivision(*this, division, calEntry);
            }
        }
        return;
    }
    for (Competition* cup : allCompetitions) {
        if (PlaysOn(cup, calEntry)) {
            PairCup(*this, cup, calEntry);
        }
    }
}
