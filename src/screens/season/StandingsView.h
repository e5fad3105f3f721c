#pragma once

#include "screens/season/CoachScroll.h"
#include "screens/season/TopHScrollController.h"
#include "ui/TimedView.h"

class Team;

/// The league tables, one competition at a time with its divisions one below the other. The places that lead up, down
/// or to an international cup are marked, and a club's row opens its squad.
class StandingsView : public TimedView {
public:
    /// Squads open from the point of view of `fromTeam`. Either argument may be null.
    void Initialize(const Competition* baseCompetition, Team* fromTeam);

private:
    void RefreshView(Competition* selectedCompetition);
    Routine FillStandings(Competition* competition);
    void TeamPressed(Team* team);

    Team* baseTeam = nullptr;
    TopHScrollController topHScrollController{*this};
    CoachScroll coachScroll{*this, "standings"};
    RoutineHandle filling;
};
