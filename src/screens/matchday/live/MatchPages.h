#pragma once

// The day's matches split into one page per competition, and where in them the human coaches are.

#include <vector>

#include "model/match/ListOfMatches.h"

class Competition;

struct MatchPage {
    Competition* competition;
    ListOfMatches matches;  ///< In the order of the day's list.

    /// The row to scroll to, so that as many of the human coaches' matches as fit are in sight with their divisions.
    int RowOfCoaches() const;
};

/// In the order of their titles.
std::vector<MatchPage> MakeMatchPages(const ListOfMatches& matches);

/// The match whose page opens: a present coach's, any human's, or one of the competition last watched. May be null.
Match* GetPreSelectedMatch(const ListOfMatches& matches);
