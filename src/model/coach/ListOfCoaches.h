#pragma once

#include <string_view>

#include "model/object/ZubList.h"

class Coach;
class Competition;

/// A list of coaches, with the pool a club hires from and the orders of the rankings.
class ListOfCoaches : public ZubList<Coach> {
public:
    using ZubList::ZubList;

    Coach* FindHumanCoach() const;
    ListOfCoaches GetAllHumanCoaches() const;
    ListOfCoaches GetAllUnemployedCoaches() const;
    ListOfCoaches GetAllCoachesWithThisCompetitionWon(const Competition* competition) const;
    ListOfCoaches GetAllCoachesWithThisCompetitionWonSorted(const Competition* competition) const;
    /// Those who could be hired at all, by employment priority; at most `limit` when that is above 0.
    ListOfCoaches AvailableCoachesBasic(int limit) const;
    bool ContainsCoachGuid(std::string_view guid) const;
    int NumCoachEvents() const;

    /// Unemployed humans first, then by skill.
    void SortByEmploymentPriority();
    void SortByCompetitionWonTimes(const Competition* competition);
    void SortByCurrentSocialPointsDesc();

    void BeginSeason();
    void EndOfSeason();
    void PostDay();
    void CheckTeamPointers();
};
