/*
 * Groups a day's matches into pages by competition, chooses the match whose page should open and
 * finds the row to scroll to within a page. MakeMatchPages keeps the matches of a page in list
 * order, which RowOfCoaches relies on when it walks neighbouring rows. Human and present coaches
 * take precedence in both choices.
 */
#include "screens/matchday/live/MatchPages.h"

#include <algorithm>

#include "model/competition/Competition.h"
#include "model/match/Match.h"
#include "model/world/World.h"
#include "platform/Text.h"

namespace {

/// Matches that are in sight together, with their headings, in either orientation.
constexpr int ROWS_PER_SCREEN = 9;

}  // namespace

int MatchPage::RowOfCoaches() const {
    const bool anyPresent = matches.HasCoachPresent(SimulationFlag::Match);
    const auto isFollowed = [=](const Match* match) {
        return anyPresent ? match->HasPresentCoach() : match->HasHumanCoach();
    };
    // Without a followed match the index is negative and the page stays at its top.
    const int first = matches.IndexOf(matches.FindFirst(isFollowed));
    if (first < 0) {
        return 0;
    }
    int last = first;
    // The window is counted from the first followed match. If that is row 2, rows 3 to 10 are
    // tried; with another followed match in row 6 and its division ending at row 7, the result is
    // 7.
    for (int i = first + 1; i < std::min(first + ROWS_PER_SCREEN, matches.Count()); ++i) {
        const bool sameDivision = !matches[i]->IsKnockOut() && matches[i]->division == matches[last]->division;
        if (sameDivision || isFollowed(matches[i])) {
            last = i;
        }
    }
    return last;
}

std::vector<MatchPage> MakeMatchPages(const ListOfMatches& matches) {
    std::vector<MatchPage> pages;
    for (Match* match : matches) {
        auto page = std::ranges::find(pages, match->competition, &MatchPage::competition);
        if (page == pages.end()) {
            // Inserting can move the vector's elements, so the iterator is taken anew from insert
            // before the match is added.
            page = pages.insert(page, MatchPage{match->competition});
        }
        page->matches.Add(match);
    }
    std::ranges::sort(pages, Text::Precedes, [](const MatchPage& page) { return page.competition->GetName(); });
    return pages;
}

Match* GetPreSelectedMatch(const ListOfMatches& matches) {
    Match* match = matches.GetFirstMatchWithCoachPresent(SimulationFlag::Match);
    if (!match) {
        match = matches.GetFirstMatchWithCoachHuman();
    }
    const std::vector<std::int64_t>& favorites = World::instance->properties.favoriteCompetitions;
    // Walks the favourites from the back and stops at the first with a match today; with none, the
    // result stays null.
    for (auto id = favorites.rbegin(); !match && id != favorites.rend(); ++id) {
        match = matches.GetFirstMatchFromCompetitionId(*id);
    }
    return match;
}
