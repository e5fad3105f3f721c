#pragma once

#include <functional>
#include <vector>

#include "model/competition/ListOfCompetitions.h"
#include "model/competition/Podium.h"
#include "screens/season/TopTabs.h"

/// The podium that a competition had in some year.
struct CompetitionYearWinners {
    Competition* competition = nullptr;
    Podium podium;
};

/// The strip "yearTabs": one tab for each season that has recorded winners, newest first.
class TopLastYearsHScrollController {
public:
    using YearAction = std::function<void(int year, const std::vector<CompetitionYearWinners>&)>;

    explicit TopLastYearsHScrollController(ZubView& owner) : firstTop(owner, "yearTabs") {}

    /// Starts on that year when it has a tab, else on the newest.
    void Initialize(ListOfCompetitions competitions, int preSelectedYear, YearAction onYearSelected);

private:
    struct YearPage {
        int pageYear = 0;
        std::vector<CompetitionYearWinners> competitionYearWinners;
    };

    void CreateAllYears(ListOfCompetitions competitions);

    TopTabs firstTop;
    std::vector<YearPage> yearPages;
};
