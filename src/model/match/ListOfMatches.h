#pragma once

#include <cstdint>

#include "model/coach/SimulationFlag.h"
#include "model/object/ZubList.h"

class Match;

/// A list of the day's matches. Taking a match off with `Remove` is what ends it; `RemoveAt` and `Clear` only
/// change the list.
class ListOfMatches : public ZubList<Match> {
public:
    using ZubList::ZubList;

    /// Books the match's result (`Match::PostMatch`), then takes it off the list.
    void Remove(Match* match);
    void PreMatch();
    void PostMatch();

    bool HasCoachPresent(SimulationFlag simulationFlag) const;
    Match* GetFirstMatchWithCoachPresent(SimulationFlag simulationFlag) const;
    bool HasCoachHuman() const;
    Match* GetFirstMatchWithCoachHuman() const;
    Match* GetFirstMatchFromCompetitionId(std::int64_t competitionId) const;

    /// Matches of present coaches first, then those of other humans; the weaker home club first within each group.
    void SortByCoachPresent(SimulationFlag simulationFlag);
    /// Negative when the first match comes first in that order.
    static int CompareCoachPresent(const Match* first, const Match* second, SimulationFlag simulationFlag);
};
