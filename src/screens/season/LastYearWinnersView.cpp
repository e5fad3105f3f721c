/*
 * Shows the podiums of the season picked in the year strip, which calls RefreshView with the year
 * and its winners. Each refresh also stores that year in a static field shared by all openings of
 * the view, which is how the next one finds it.
 */
#include "screens/season/LastYearWinnersView.h"

#include "model/world/World.h"
#include "screens/season/WinnersRows.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void LastYearWinnersView::Initialize(int baseYear) {
    Set("season", "");
    SetRows("winners", 0, {});
    yearStrip.Initialize(World::instance->allCompetitions.GetCompetitionsWithRecordedWinners(),
                         baseYear != 0 ? baseYear : lastYearSearched,
                         std::bind_front(&LastYearWinnersView::RefreshView, this));
}

void LastYearWinnersView::RefreshView(int year, const std::vector<CompetitionYearWinners>& winners) {
    lastYearSearched = year;
    Set("season", Translate("SEASON_COUNTER_TITLE", year));
    SetRows("winners", winners, [this](const CompetitionYearWinners& entry) {
        return LastWinnersRow(entry.competition, entry.podium, *this);
    });
    GoToPosition("winners", 0);
}

void ScreenController::ShowLastYearWinnersView(int baseYear) {
    ZubView::Open<LastYearWinnersView>(baseYear);
}
