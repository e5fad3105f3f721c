/*
 * Regroups the winners recorded per competition into pages per year and offers these as tabs. Tabs
 * and pages share their indexes, so the pages must be complete and sorted before the strip is
 * filled; filling it also reports the first year to the caller at once.
 */
#include "screens/season/TopLastYearsHScrollController.h"

#include "model/competition/Competition.h"
#include "platform/Log.h"

void TopLastYearsHScrollController::Initialize(ListOfCompetitions competitions, int preSelectedYear,
                                               YearAction onYearSelected) {
    CreateAllYears(std::move(competitions));
    if (yearPages.empty()) {
        Log::Warning("NO PAGES DONE WITH THESE COMPETITIONS");
    }
    std::vector<TopTab> tabs;
    // Pages run from newest to oldest, so 0 stands for the newest year when the wanted one has no
    // page.
    int selected = 0;
    for (const YearPage& page : yearPages) {
        if (page.pageYear == preSelectedYear) {
            selected = static_cast<int>(tabs.size());
        }
        tabs.push_back({std::to_string(page.pageYear), {}});
    }
    firstTop.Fill(tabs, selected, [this, onYearSelected = std::move(onYearSelected)](int index, bool) {
        onYearSelected(yearPages.at(index).pageYear, yearPages.at(index).competitionYearWinners);
    });
}

void TopLastYearsHScrollController::CreateAllYears(ListOfCompetitions competitions) {
    yearPages.clear();
    // This order carries over into the pages: if A sorts before B and both have a record for year
    // 7, page 7 lists A, then B.
    competitions.SortBySortOrderAndName();
    for (Competition* competition : competitions) {
        for (const LastWinnersRecord& record : competition->lastWinners) {
            auto page = std::ranges::find(yearPages, record.year, &YearPage::pageYear);
            if (page == yearPages.end()) {
                page = yearPages.insert(page, {record.year, {}});
            }
            page->competitionYearWinners.push_back({competition, record.podium});
        }
    }
    std::ranges::sort(yearPages, std::greater(), &YearPage::pageYear);
}
