/*
 * Runs the steps of a season over the competitions in list order, and finds, filters and sorts
 * them. CheckWinners has to come before EndOfSeason, because it reads the final tables, while
 * EndOfSeason moves clubs between divisions and may empty them. The filters return new lists and
 * leave this one as it is.
 */
#include "model/competition/ListOfCompetitions.h"

#include "model/competition/Competition.h"
#include "platform/Text.h"

void ListOfCompetitions::Initialize() {
    // Over a copy: a competition with too few clubs takes itself off the list.
    std::ranges::for_each(std::vector(items), &Competition::Initialize);
}

void ListOfCompetitions::BeginSeason() {
    // Walks the list itself, not a copy as Initialize does, so no competition may be added or
    // removed during this step.
    std::ranges::for_each(items, &Competition::BeginSeason);
}

void ListOfCompetitions::PostDay() {
    std::ranges::for_each(items, &Competition::PostDay);
}

void ListOfCompetitions::CheckWinners() {
    std::ranges::for_each(items, &Competition::CheckWinner);
}

void ListOfCompetitions::EndOfSeason() {
    std::ranges::for_each(items, &Competition::EndOfSeason);
    // A second pass, since a competition later in the list may clear its clubs in EndOfSeason and
    // would throw out qualifiers that an earlier league had just entered.
    std::ranges::for_each(items, &Competition::CheckNextYearTeams);
}

void ListOfCompetitions::PostLoad(std::string_view saveGameVersion) {
    for (Competition* competition : items) {
        competition->PostLoad(saveGameVersion);
    }
}

bool ListOfCompetitions::HasPresentCoach(SimulationFlag simulationFlag) const {
    return std::ranges::any_of(
        items, [=](const Competition* competition) { return competition->HasPresentCoach(simulationFlag); });
}

Competition* ListOfCompetitions::FindCompetition(CompetitionType competitionType, const Country* country) const {
    return FindFirst([=](const Competition* competition) {
        return competition->competitionType == competitionType &&
               (competition->country == nullptr || competition->country == country);
    });
}

Competition* ListOfCompetitions::FindCompetitionByID(std::int64_t id) const {
    return FindFirst([id](const Competition* competition) { return competition->ID() == id; });
}

ListOfCompetitions ListOfCompetitions::GetCompetitionsByPhase(CompetitionPhase competitionPhase) const {
    return Where<ListOfCompetitions>(
        [=](const Competition* competition) { return competition->configuration.IsPhasePlayed(competitionPhase); });
}

ListOfCompetitions ListOfCompetitions::GetActiveCompetitionsByPhase(CompetitionPhase competitionPhase) const {
    return GetCompetitionsByPhase(competitionPhase).Where<ListOfCompetitions>([](const Competition* competition) {
        // DeclareFinalPhaseWinner sets this flag, and BeginSeason clears it for the new season.
        return !competition->terminated;
    });
}

ListOfCompetitions ListOfCompetitions::GetCompetitionsWithRecordedWinners() const {
    return Where<ListOfCompetitions>(
        [](const Competition* competition) { return !competition->lastWinners.IsEmpty(); });
}

void ListOfCompetitions::SortBySortOrderAndName() {
    Sort([](const Competition* first, const Competition* second) {
        // A negative difference puts the first one ahead, as with 10 - 20; equal orders are
        // settled by name.
        const int byOrder = first->configuration.sortOrder - second->configuration.sortOrder;
        return byOrder != 0 ? byOrder < 0 : Text::Precedes(first->GetName(), second->GetName());
    });
}
