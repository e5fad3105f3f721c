#pragma once

#include "screens/season/TopHScrollController.h"
#include "ui/TimedView.h"

/// This season's top scorers, one competition at a time: in one list, or in a list for each division.
class BestStrikersView : public TimedView {
public:
    /// `baseCompetition` may be null.
    void Initialize(const Competition* baseCompetition);

private:
    void RefreshView(const Competition* competition);

    TopHScrollController topHScrollController{*this};
};
