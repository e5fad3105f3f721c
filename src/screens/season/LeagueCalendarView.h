#pragma once

#include <vector>

#include "ui/ZubView.h"

class Team;
struct CalendarTableEntry;

/// A club's league fixtures beside those of its next opponent, round by round, with the results so far.
class LeagueCalendarView : public ZubView {
public:
    void Initialize(const Team* myTeam, const Team* opponentTeam, const std::vector<CalendarTableEntry>& calendarTable);
};
