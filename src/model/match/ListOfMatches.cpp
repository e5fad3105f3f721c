/*
 * Runs the steps before and after the day's matches, and finds or orders matches by how much a
 * human coach is involved. The searches give the first hit in list order or null, and the
 * yes-or-no questions rest on them.
 */
#include "model/match/ListOfMatches.h"

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/match/Match.h"

namespace {

// Ranks a match 2 with a present coach, 1 with a human coach who is not present, and 0 otherwise.
int Interest(const Match* match, SimulationFlag simulationFlag) {
    return match->HasPresentCoach(simulationFlag) ? 2 : (match->HasHumanCoach() ? 1 : 0);
}

}  // namespace

void ListOfMatches::Remove(Match* match) {
    // The result is booked even when the match is not on this list.
    match->PostMatch();
    // Matches end from the last to the first, so the search starts at the back.
    const auto found = std::find(items.rbegin(), items.rend(), match);
    if (found != items.rend()) {
        // The base of a reverse iterator points one past its element, so it is moved on by one
        // first to erase the match itself.
        items.erase(std::next(found).base());
    }
}

void ListOfMatches::PreMatch() {
    for (Match* match : items) {
        match->PreMatch();
    }
}

// The matches stay on the list, so calling Remove for one of them afterwards would run its
// PostMatch again.
void ListOfMatches::PostMatch() {
    for (Match* match : items) {
        match->PostMatch();
    }
}

bool ListOfMatches::HasCoachPresent(SimulationFlag simulationFlag) const {
    return GetFirstMatchWithCoachPresent(simulationFlag) != nullptr;
}

Match* ListOfMatches::GetFirstMatchWithCoachPresent(SimulationFlag simulationFlag) const {
    return FindFirst([=](const Match* match) { return match->HasPresentCoach(simulationFlag); });
}

bool ListOfMatches::HasCoachHuman() const {
    return GetFirstMatchWithCoachHuman() != nullptr;
}

Match* ListOfMatches::GetFirstMatchWithCoachHuman() const {
    return FindFirst([](const Match* match) { return match->HasHumanCoach(); });
}

Match* ListOfMatches::GetFirstMatchFromCompetitionId(std::int64_t competitionId) const {
    return FindFirst([=](const Match* match) { return LinkID(match->competition) == competitionId; });
}

void ListOfMatches::SortByCoachPresent(SimulationFlag simulationFlag) {
    Sort([=](const Match* a, const Match* b) { return CompareCoachPresent(a, b, simulationFlag) < 0; });
}

int ListOfMatches::CompareCoachPresent(const Match* first, const Match* second, SimulationFlag simulationFlag) {
    const int byInterest = Interest(second, simulationFlag) - Interest(first, simulationFlag);
    // A rank of 2 against 0 gives 0 - 2 = -2, which puts the first match ahead. With equal ranks,
    // home skills of 40 and 55 give -15, so the weaker home club leads.
    return byInterest != 0 ? byInterest : first->homeTeam->averageSkill - second->homeTeam->averageSkill;
}
