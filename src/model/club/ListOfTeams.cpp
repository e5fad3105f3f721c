/*
 * Asks questions of a list of clubs and passes the steps of a season on to each club in it. The
 * lists hold pointers, so a filtered list is a new list of the same clubs, and a change made
 * through one is seen through the others. ComputeTargetSkills is the one calculation of some
 * length here; it works on a sorted copy.
 */
#include "model/club/ListOfTeams.h"

#include "model/club/Team.h"
#include "platform/Numbers.h"

namespace {

// In a large country the best clubs share the skills down to a floor, and all the others what lies below it.
constexpr int NUM_LEADING_TEAMS = 50;
// 0.2 * 99 gives a floor of 19.8.
constexpr float LEADING_TEAMS_SKILL_FLOOR = 0.2F * PLAYER_SKILL_MAX;

}  // namespace

void ListOfTeams::AddTeams(const ListOfTeams& other) {
    // Duplicates are not filtered: a club that is in both lists is then in this one twice.
    items.insert(items.end(), other.begin(), other.end());
}

Team* ListOfTeams::FindTeamByLeagueRoundPosition(const Competition* competition, int index, int pos) const {
    // Each club looked at must be entered in the competition, and at() throws when the round index
    // is out of range.
    return FindFirst(
        [=](const Team* team) { return team->CompetitionData(competition)->leagueRoundPositions.at(index) == pos; });
}

ListOfTeams ListOfTeams::GetAllNonHumanTeams() const {
    return Where<ListOfTeams>([](const Team* team) { return !team->HasHumanCoach(); });
}

ListOfTeams ListOfTeams::GetTeamsForHumanCoaches() const {
    return Where<ListOfTeams>([](const Team* team) { return team->CanShowInNewGame(); });
}

ListOfTeams ListOfTeams::GetAllPresentCoach(SimulationFlag simulationFlag) const {
    return Where<ListOfTeams>([=](const Team* team) { return team->HasPresentCoach(simulationFlag); });
}

ListOfTeams ListOfTeams::GetAllTeamsWithThisCompetitionWon(const Competition* competition) const {
    return Where<ListOfTeams>([=](const Team* team) { return team->competitionsWon.Get(competition) > 0; });
}

ListOfTeams ListOfTeams::GetAllTeamsWithThisCompetitionWonSorted(const Competition* competition) const {
    ListOfTeams winners = GetAllTeamsWithThisCompetitionWon(competition);
    winners.SortByCompetitionWonTimes(competition);
    return winners;
}

bool ListOfTeams::HasHumanCoach() const {
    return std::ranges::any_of(items, &Team::HasHumanCoach);
}

bool ListOfTeams::HasPresentCoach(SimulationFlag simulationFlag) const {
    return std::ranges::any_of(items, [=](const Team* team) { return team->HasPresentCoach(simulationFlag); });
}

bool ListOfTeams::CanBuyPlayer(const Player* player, std::int64_t price) const {
    // Any answer other than OK counts as a no, and an empty list gives false.
    return std::ranges::any_of(items,
                               [=](const Team* team) { return team->CanBuyPlayer(player, price) == BuyPlayer::OK; });
}

int ListOfTeams::NumBankTransactions() const {
    int count = 0;
    for (const Team* team : items) {
        count += team->NumBankTransactions();
    }
    return count;
}

int ListOfTeams::NumTicketIncomeEntries() const {
    int count = 0;
    for (const Team* team : items) {
        count += team->teamTicketIncomeList.Count();
    }
    return count;
}

void ListOfTeams::BeginSeason() {
    std::ranges::for_each(items, &Team::BeginSeason);
}

void ListOfTeams::EndOfSeason() {
    std::ranges::for_each(items, &Team::EndOfSeason);
}

void ListOfTeams::ResetMatch() {
    std::ranges::for_each(items, &Team::ResetMatch);
}

void ListOfTeams::PostDay() {
    std::ranges::for_each(items, &Team::PostDay);
}

void ListOfTeams::SetHistoryDataLength() {
    std::ranges::for_each(items, &Team::SetHistoryDataLength);
}

void ListOfTeams::CheckCoachTeamPointers() {
    std::ranges::for_each(items, &Team::CheckCoachTeamPointer);
}

void ListOfTeams::SubtractOneFromCoachStartingIndex() {
    for (Team* team : items) {
        // Stops at 0: a 3 becomes 2, and a 0 stays 0.
        team->findSubstituteCoachStartingIndex = std::max(team->findSubstituteCoachStartingIndex - 1, 0);
    }
}

// With 4 clubs and a target of 80 the step is 80 / 4, so they get 80, 60, 40 and 20. With 100
// clubs the first 50 go down by (80 - 19.8) / 50 = 1.204 each, the fiftieth getting 21; the others
// start at 19.8 and go down by 0.396, so the last one is given 0.
void ListOfTeams::ComputeTargetSkills(int targetSkillFirst) {
    // Sorting a copy leaves the order of this list as the caller had it.
    ListOfTeams ranked = *this;
    ranked.SortByAverageSkillDesc();
    const int count = ranked.Count();
    const bool isLarge = count > NUM_LEADING_TEAMS;
    const float floor = isLarge ? LEADING_TEAMS_SKILL_FLOOR : 0;
    const int numLeading = std::min(count, NUM_LEADING_TEAMS);
    // Without the raise to the floor, a low target in a large country would make the step negative
    // and skills would climb down the ranking. A target of 10 starts at 19.8, and all leading
    // clubs get 19.
    const float start = std::max(Single(targetSkillFirst), floor);

    float skill = start;
    for (int i = 0; i < count; ++i) {
        ranked[i]->SetTargetPlayerSkill(TruncateToInt(skill));
        // Subtracting after the assignment gives the first club the full start value. In a small
        // country count - numLeading is 0, but i then stays below numLeading and that division is
        // not reached.
        skill -= i < numLeading ? (start - floor) / Single(numLeading) : floor / Single(count - numLeading);
    }
}

void ListOfAllTeams::Initialize() {
    std::ranges::for_each(items, &Team::Initialize);
}
