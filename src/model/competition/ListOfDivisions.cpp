/*
 * Passes the steps of the season on to the divisions and, at its end, moves clubs between
 * neighbouring levels, which relies on the list running from the top level down.
 */
#include "model/competition/ListOfDivisions.h"

#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "platform/Numbers.h"

void ListOfDivisions::Initialize() {
    std::ranges::for_each(items, &Division::Initialize);
}

void ListOfDivisions::BeginSeason() {
    std::ranges::for_each(items, &Division::BeginSeason);
}

void ListOfDivisions::PostDay() {
    std::ranges::for_each(items, &Division::PostDay);
}

void ListOfDivisions::RemoveAllTeams() {
    std::ranges::for_each(items, &Division::RemoveAllTeams);
}

void ListOfDivisions::SetTargetSkill() {
    const float step = Single(PLAYER_SKILL_MAX) / Single(std::max(Count(), 1));
    // For example, a maximum of 100 over 4 levels gives a step of 25: the levels start at 100, 75,
    // 50 and 25, and with 10 clubs the target drops 2.5 a place.
    float skill = PLAYER_SKILL_MAX;
    for (Division* division : items) {
        division->targetSkillFirst = TruncateToInt(skill);
        division->deltaSkillByPosition = step / Single(std::max(division->teams.Count(), 1));
        skill -= step;
    }
}

void ListOfDivisions::EndOfSeason(Competition* competition) {
    // SwapTeams picks clubs by their place in the list, so the final table order must be restored
    // first.
    for (Division* division : items) {
        division->teams.SortByLeaguePosition(competition);
    }
    const int numTeams = competition->NumTeamsSwapping();
    for (int level = 1; level < Count(); ++level) {
        At(level - 1)->SwapTeams(At(level), numTeams);
    }
    if (!IsEmpty()) {
        Last()->ExchangeTeams(competition->supernumeraryTeams, numTeams);
    }
}
