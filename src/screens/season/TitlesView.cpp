/*
 * Shows the past winners of the competition picked in the tab strips. Initialize wires the mode
 * buttons, empties the lists and hands RefreshView to the strip controller, which calls it for the
 * first selection before its own Initialize returns. RefreshView fills the lists of all three
 * modes, so SetMode only has to switch the visible list and its header.
 */
#include "screens/season/TitlesView.h"

#include <array>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "screens/season/WinnersRows.h"
#include "ui/ScreenController.h"

namespace {

// Both arrays are indexed by TitlesMode and must keep the order of that enum: CoachWins has the
// value 1 and so takes "coachWins" and "GEN_WINNERS_COUNT_COACH".
constexpr std::array LISTS_BY_MODE{"lastWinners", "coachWins", "teamWins"};
constexpr std::array HEADERS_BY_MODE{"GEN_LAST_WINNERS", "GEN_WINNERS_COUNT_COACH", "GEN_WINNERS_COUNT_TEAM"};

}  // namespace

void TitlesView::Initialize(const Competition* baseCompetition) {
    Set({{"LastWinnersButtonPressed", [this] { SetMode(TitlesMode::LastWinners); }},
         {"CoachWinsButtonPressed", [this] { SetMode(TitlesMode::CoachWins); }},
         {"TeamWinsButtonPressed", [this] { SetMode(TitlesMode::TeamWins); }}});
    SetMode(TitlesMode::LastWinners);
    // If no competition has recorded winners, nothing is selected and RefreshView does not run;
    // these empty lists are then what the template shows.
    for (const char* list : LISTS_BY_MODE) {
        SetRows(list, 0, {});
    }
    topHScrollController.Initialize(World::instance->allCompetitions.GetCompetitionsWithRecordedWinners(),
                                    baseCompetition,
                                    [this](const Competition* competition) { RefreshView(competition); });
}

void TitlesView::SetMode(TitlesMode titlesMode) {
    Set({{"shownList", LISTS_BY_MODE[EnumIndex(titlesMode)]}, {"headerKey", HEADERS_BY_MODE[EnumIndex(titlesMode)]}});
}

void TitlesView::RefreshView(const Competition* competition) {
    // Reversed in a copy, so the competition's own record keeps its order.
    std::vector newestFirst(competition->lastWinners.begin(), competition->lastWinners.end());
    std::ranges::reverse(newestFirst);
    SetRows("lastWinners", newestFirst,
            [this](const LastWinnersRecord& record) { return LastWinnersRow(record.year, record.podium, *this); });
    // Generic, so that it serves coaches and clubs alike; the type of `winner` chooses the
    // LastWinTimesRow overload.
    const auto withWins = [competition](auto* winner) {
        return LastWinTimesRow(winner, winner->competitionsWon.Get(competition));
    };
    SetRows("coachWins", World::instance->allCoaches.GetAllCoachesWithThisCompetitionWonSorted(competition), withWins);
    SetRows("teamWins", World::instance->allTeams.GetAllTeamsWithThisCompetitionWonSorted(competition), withWins);
    // Hidden lists go back to the top too, or a later change of mode would show the scroll
    // position left from another competition.
    for (const char* list : LISTS_BY_MODE) {
        GoToPosition(list, 0);
    }
}

void ScreenController::ShowTitlesView(Competition* baseCompetition) {
    ZubView::Open<TitlesView>(baseCompetition);
}
