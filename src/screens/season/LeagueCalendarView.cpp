/*
 * Lays out two clubs' fixtures side by side, one row per calendar entry. Initialize finds the
 * first unplayed entry, highlights its round and scrolls a little past it; Fixture builds each
 * half of a row.
 */
#include "screens/season/LeagueCalendarView.h"

#include "model/club/Team.h"
#include "model/competition/TeamCalendar.h"
#include "screens/season/ClubCell.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

constexpr int ROUNDS_SHOWN_AHEAD = 3;

Row NamedClub(const Team* team) {
    return ClubCell(team, team != nullptr ? team->Name() : std::string());
}

// A null opponent means the club has no match in that round: the cell is empty, with neither a
// home or away mark nor a score.
Row Fixture(const Team* opponent, bool isHome, bool played, int goalsFor, int goalsAgainst) {
    Row fixture = NamedClub(opponent);
    const bool exists = opponent != nullptr;
    fixture.Set("homeAway", exists ? Translate(isHome ? "LEAGUECALENDAR_HOME" : "LEAGUECALENDAR_AWAY") : "");
    fixture.Set("score", exists && played
                             ? fmt::format("{0} {1} {2}", goalsFor, Translate("GEN_GOAL_SEPARATOR"), goalsAgainst)
                             : "");
    fixture.Set("goalDifference", goalsFor - goalsAgainst);
    return fixture;
}

}  // namespace

void LeagueCalendarView::Initialize(const Team* myTeam, const Team* opponentTeam,
                                    const std::vector<CalendarTableEntry>& calendarTable) {
    Set({{"myTeam", NamedClub(myTeam)}, {"opponentTeam", NamedClub(opponentTeam)}});
    // Takes the first entry in table order whose `played` is false, so the table must be sorted by
    // round.
    const auto next = std::ranges::find(calendarTable, false, &CalendarTableEntry::played);
    // 0 stands for no next round, when everything has been played.
    const int nextRound = next != calendarTable.end() ? next->round : 0;
    SetRows("rounds", calendarTable, [nextRound](const CalendarTableEntry& entry) -> Row {
        return {{"round", entry.round},
                {"highlighted", entry.round == nextRound},
                {"mine", Fixture(entry.team1, entry.home1, entry.played, entry.goalsFor1, entry.goalsAgainst1)},
                {"theirs", Fixture(entry.team2, entry.home2, entry.played, entry.goalsFor2, entry.goalsAgainst2)}};
    });
    // Aims beyond the next round so that some of those after it show as well: if the first
    // unplayed entry has index 10, the list goes to 13.
    GoToPosition("rounds", static_cast<int>(next - calendarTable.begin()) + ROUNDS_SHOWN_AHEAD);
}

void ScreenController::ShowLeagueCalendar(Team* currentTeam, Team* opponentTeam,
                                          const std::vector<CalendarTableEntry>& calendarTable) {
    ZubView::Open<LeagueCalendarView>(currentTeam, opponentTeam, calendarTable);
}
