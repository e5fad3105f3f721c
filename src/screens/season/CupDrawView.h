#pragma once

#include "screens/season/CoachScroll.h"
#include "screens/season/TopHScrollController.h"
#include "ui/ZubView.h"

class Team;

/// The draw of each running cup: the ties of its next round, then the clubs that skip that round.
class CupDrawView : public ZubView {
public:
    /// With a base competition, a press on a club opens its squad.
    void Initialize(const Competition* baseCompetition);

private:
    enum class CupDrawViewMode { Normal, Sale };

    /// A tie, or with no second club one that skips the round.
    struct DrawRow {
        Team* first;
        Team* second;
        bool shaded;
    };

    void RefreshView(const Competition* selected);
    Row Fields(const DrawRow& row) const;
    Row Club(Team* team) const;

    CupDrawViewMode viewMode = CupDrawViewMode::Normal;
    TopHScrollController topHScrollController{*this};
    CoachScroll coachScroll{*this, "draw"};
};
