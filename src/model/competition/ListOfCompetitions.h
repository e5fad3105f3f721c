#pragma once

#include <cstdint>
#include <string_view>

#include "model/coach/SimulationFlag.h"
#include "model/competition/CompetitionTypes.h"
#include "model/object/ZubList.h"

class Competition;
class Country;

/// A list of competitions. The world's list is in order of creation, which is the order the steps of a season reach
/// them in.
class ListOfCompetitions : public ZubList<Competition> {
public:
    using ZubList::ZubList;

    void Initialize();
    void BeginSeason();
    void PostDay();
    void CheckWinners();
    /// Ends every competition's season, and only then enters next season's qualifiers.
    void EndOfSeason();
    void PostLoad(std::string_view saveGameVersion);

    bool HasPresentCoach(SimulationFlag simulationFlag) const;
    /// The first of that type that belongs to the country or to no country.
    Competition* FindCompetition(CompetitionType competitionType, const Country* country) const;
    Competition* FindCompetitionByID(std::int64_t id) const;
    ListOfCompetitions GetCompetitionsByPhase(CompetitionPhase competitionPhase) const;
    ListOfCompetitions GetActiveCompetitionsByPhase(CompetitionPhase competitionPhase) const;
    ListOfCompetitions GetCompetitionsWithRecordedWinners() const;

    void SortBySortOrderAndName();
};
