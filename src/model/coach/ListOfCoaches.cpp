/*
 * Searches, filters and sorts coaches, and passes the steps of the calendar on to each of them.
 * The filters return new lists and leave this one's order alone, whereas the sort methods reorder
 * the list they are called on. AvailableCoachesBasic combines the two to supply candidates for the
 * coach market.
 */
#include "model/coach/ListOfCoaches.h"

#include "model/coach/Coach.h"

Coach* ListOfCoaches::FindHumanCoach() const {
    return FindFirst([](const Coach* coach) { return coach->human; });
}

ListOfCoaches ListOfCoaches::GetAllHumanCoaches() const {
    return Where<ListOfCoaches>([](const Coach* coach) { return coach->human; });
}

ListOfCoaches ListOfCoaches::GetAllUnemployedCoaches() const {
    return Where<ListOfCoaches>([](const Coach* coach) { return coach->MyTeam() == nullptr; });
}

ListOfCoaches ListOfCoaches::GetAllCoachesWithThisCompetitionWon(const Competition* competition) const {
    return Where<ListOfCoaches>([=](const Coach* coach) { return coach->competitionsWon.Get(competition) > 0; });
}

// Sorts the filtered copy, so this list keeps its order.
ListOfCoaches ListOfCoaches::GetAllCoachesWithThisCompetitionWonSorted(const Competition* competition) const {
    ListOfCoaches winners = GetAllCoachesWithThisCompetitionWon(competition);
    winners.SortByCompetitionWonTimes(competition);
    return winners;
}

// Sorting comes before the cut, so the limit drops the candidates of lowest priority. A limit of 0
// or less keeps them all.
ListOfCoaches ListOfCoaches::AvailableCoachesBasic(int limit) const {
    auto pool = Where<ListOfCoaches>([](const Coach* coach) { return coach->CanHireBasic() == CanHireCoach::OK; });
    pool.SortByEmploymentPriority();
    if (limit > 0 && pool.Count() > limit) {
        pool.items.resize(limit);
    }
    return pool;
}

// The lambda takes a non-const coach because MyGUID may create the id on first use. The search can
// therefore change human coaches although the list itself is const.
bool ListOfCoaches::ContainsCoachGuid(std::string_view guid) const {
    return FindFirst([guid](Coach* coach) { return coach->MyGUID() == guid; }) != nullptr;
}

int ListOfCoaches::NumCoachEvents() const {
    int count = 0;
    for (const Coach* coach : items) {
        count += coach->coachEvents.Count();
    }
    return count;
}

// The pair compares its flag first and skill second. A coach without a club whose invitations a
// human answers, with skill 40, thus stands before an employed coach with skill 80; within each
// group the higher skill leads.
void ListOfCoaches::SortByEmploymentPriority() {
    const auto priority = [](const Coach* coach) {
        return std::pair(coach->MyTeam() == nullptr && coach->Present(SimulationFlag::Invitations), coach->mySkill);
    };
    std::ranges::sort(items, std::greater(), priority);
}

// Most wins come first. The sort is not stable, so coaches with equal counts may end up in any
// order.
void ListOfCoaches::SortByCompetitionWonTimes(const Competition* competition) {
    std::ranges::sort(items, std::greater(),
                      [=](const Coach* coach) { return coach->competitionsWon.Get(competition); });
}

// Ranks by finished seasons plus the current one, so points earned this season count at once.
void ListOfCoaches::SortByCurrentSocialPointsDesc() {
    std::ranges::sort(items, std::greater(), &Coach::CurrentSocialPoints);
}

void ListOfCoaches::BeginSeason() {
    std::ranges::for_each(items, &Coach::BeginSeason);
}

void ListOfCoaches::EndOfSeason() {
    std::ranges::for_each(items, &Coach::EndOfSeason);
}

void ListOfCoaches::PostDay() {
    std::ranges::for_each(items, &Coach::PostDay);
}

// Each coach checks his own link and gives up a club that has another coach, which leaves him out
// of work.
void ListOfCoaches::CheckTeamPointers() {
    std::ranges::for_each(items, &Coach::CheckTeamPointer);
}
