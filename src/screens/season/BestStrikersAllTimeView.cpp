/*
 * Ranks players by career goals and shows the top of that ranking. Initialize filters, sorts and
 * cuts the list, and each row then takes its club details from the player's present club, which
 * may be missing.
 */
#include "screens/season/BestStrikersAllTimeView.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "model/world/World.h"
#include "screens/season/ClubCell.h"
#include "ui/ScreenController.h"

namespace {

constexpr int STRIKERS_SHOWN_MAX = 50;

// A player without a club still gets a row, with an empty club cell, no flag and no press action.
// The flag is that of the club's country, not the player's own.
Row BestStrikerAllTimeRow(int place, Player* player, Team* baseTeam) {
    Team* team = player->MyTeam();
    Row row = {{"place", place},
               {"name", player->GetName()},
               {"club", ClubCell(team, team != nullptr ? team->ShortName() : "")},
               {"flag", team != nullptr && team->country != nullptr ? team->country->flag : Picture()},
               {"goals", player->history.goalsScored},
               {"highlighted", team != nullptr && team->HasHumanCoach()}};
    if (team != nullptr) {
        row.Set("press", [=] { Screens().ShowPlayerListView(team, baseTeam, player, false, {}); });
    }
    return row;
}

}  // namespace

void BestStrikersAllTimeView::Initialize(Team* baseTeam) {
    auto scorers = World::instance->allPlayers.Where<ListOfPlayers>(
        [](const Player* player) { return player->history.goalsScored > 0; });
    if (scorers.IsEmpty()) {
        // Leaves before any rows are set, so an empty ranking never shows; the pop-up takes the
        // view's place.
        Close();
        Screens().ShowInfoPopUp("BESTSTRIKERS_EMPTY");
        return;
    }
    scorers.SortByHistoryGoalsDesc();
    const ListOfPlayers best(scorers, STRIKERS_SHOWN_MAX, false);
    SetRows("strikers", best.Count(),
            [=](int index) { return BestStrikerAllTimeRow(index + 1, best[index], baseTeam); });
}

void ScreenController::ShowBestStrikersAllTimeView(Team* baseTeam) {
    ZubView::Open<BestStrikersAllTimeView>(baseTeam);
}
