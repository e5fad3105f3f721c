#pragma once

#include "screens/season/TopHScrollController.h"
#include "ui/ZubView.h"

/// The roll of honour of one competition at a time: its podiums season by season, or the coaches or the clubs that
/// have won it most often.
class TitlesView : public ZubView {
public:
    /// `baseCompetition` may be null.
    void Initialize(const Competition* baseCompetition);

private:
    enum class TitlesMode { LastWinners, CoachWins, TeamWins };

    void SetMode(TitlesMode titlesMode);
    void RefreshView(const Competition* competition);

    TopHScrollController topHScrollController{*this};
};
