#pragma once

#include "screens/season/TopLastYearsHScrollController.h"
#include "ui/ZubView.h"

/// The podiums of all competitions in one past season.
class LastYearWinnersView : public ZubView {
public:
    /// With 0 it opens on the year last looked at.
    void Initialize(int baseYear);

private:
    void RefreshView(int year, const std::vector<CompetitionYearWinners>& winners);

    static inline int lastYearSearched = 0;  ///< Kept while the program runs; not saved.
    TopLastYearsHScrollController yearStrip{*this};
};
