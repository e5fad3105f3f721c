#pragma once

#include "model/object/ZubList.h"

class Competition;
class Division;

/// A list of divisions. A competition's own list runs from the top level down, and moves clubs between the levels
/// when a season ends.
class ListOfDivisions : public ZubList<Division> {
public:
    using ZubList::ZubList;

    void Initialize();
    void BeginSeason();
    void PostDay();
    void RemoveAllTeams();
    /// Spreads the whole range of skills over the levels.
    void SetTargetSkill();
    /// Promotion, relegation, and the exchange of the last division with the supernumerary clubs.
    void EndOfSeason(Competition* competition);
};
