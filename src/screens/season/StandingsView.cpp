/*
 * Shows the tables of the competition picked in the strip. RefreshView starts FillStandings as a
 * routine, which shows the loading state, pauses, and then builds the rows of all divisions, the
 * legend and the scroll position together. A press on a club holds the closing timer until its
 * squad is closed.
 */
#include "screens/season/StandingsView.h"

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/world/World.h"
#include "screens/season/TeamStandingsRow.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

constexpr double LOADING_SECONDS = 0.5;

}  // namespace

void StandingsView::Initialize(const Competition* baseCompetition, Team* fromTeam) {
    // Stored before the strip starts, as a press on a row hands it on to the squad view.
    baseTeam = fromTeam;
    Set({{"standingsTitle", Translate("SEASON_COUNTER_TITLE", World::instance->properties.currentSeasonNumber)},
         {"loading", false},
         {"legend", std::vector<Row>()}});
    SetRows("standings", 0, {});
    topHScrollController.Initialize(
        World::instance->allCompetitions.GetCompetitionsByPhase(CompetitionPhase::GroupStage), baseCompetition,
        [this](Competition* competition) { RefreshView(competition); });
}

void StandingsView::RefreshView(Competition* selectedCompetition) {
    // The earlier fill may still be in its loading pause. Left running, it would later put its own
    // competition's rows over the newly picked one.
    filling.Stop();
    filling = routines.Start(FillStandings(selectedCompetition));
}

Routine StandingsView::FillStandings(Competition* competition) {
    Set({{"loading", true}, {"legend", std::vector<Row>()}});
    co_await Seconds(LOADING_SECONDS);

    std::vector<TeamStandingsRow> rows;
    coachScroll.Clear();
    for (const Division* division : competition->divisions) {
        // Sorts a copy, so the division keeps its own order.
        ListOfTeams table = division->teams;
        table.SortByLeaguePosition(competition);
        const int firstRow = static_cast<int>(rows.size());
        for (int i = 0; i < table.Count(); ++i) {
            rows.emplace_back(table[i], division, i % 2 == 0);
            // Rows count on through all divisions. With two divisions of 20, the fifth club of the
            // second is in row 24 and its group ends at row 39, so the scroll can show the rest of
            // that table below a coach.
            coachScroll.Record({table[i]}, firstRow + i, firstRow + table.Count() - 1);
        }
    }
    SetRows("standings", rows,
            [this](const TeamStandingsRow& row) { return row.Fields([this](Team* team) { TeamPressed(team); }); });
    Set({{"loading", false}, {"legend", TeamStandingsRow::Legend(rows)}});
    // Only now does the list hold the rows that the recorded numbers refer to.
    coachScroll.GoToPosition();
}

void StandingsView::TeamPressed(Team* team) {
    // Without this the view could time out while the squad is open on top of it. The callback
    // starts the timer again.
    pauseTimer = true;
    Screens().ShowPlayerListView(team, baseTeam, nullptr, false, WhileOpen([this] { RestartTimer(); }));
}

Routine ScreenController::ShowStandingsView(Competition* baseCompetition, int secondsToClose, Team* baseTeam) {
    const auto view = ZubView::Open<StandingsView>(baseCompetition, baseTeam);
    view->StartTimeToClose(secondsToClose);
    co_await view->WaitForInput();
}
