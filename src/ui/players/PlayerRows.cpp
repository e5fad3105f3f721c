/*
 * Turns a player into named fields for a list. The buyer's row starts as the plain row, then
 * replaces the season's goals with the career's and adds the sale fields, so the plain row must be
 * made first.
 */
#include "ui/players/PlayerRows.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"

namespace {

// Zero or less becomes an empty text, so a list shows no noughts.
std::string CountOrBlank(int count) {
    return count > 0 ? std::to_string(count) : "";
}

}  // namespace

std::string PriceText(const Player* player) {
    // The player must belong to a team, as `MyTeam()` is dereferenced at once.
    if (player->MyTeam()->SellsToHumanCoach(player)) {
        return Util::MoneyString(player->directSellPrice);
    }
    return player->SoldToTeam() ? SellPlayerAbbreviation(SellPlayer::Sold) : Translate("PLAYERBUY_NOTFORSALE");
}

Row PlayerRow(const Player* player) {
    const bool suspended = player->Suspended() > 0;
    // A suspension goes before an injury: a player suspended for 2 and injured for 5 gets the red
    // card and the 2.
    const MatchEventType absence = suspended ? MatchEventType::RedCard : MatchEventType::Injury;
    return {{"position", player->PositionCode()},
            {"positionColor", player->PositionColor()},
            {"flag", FlagOf(player)},
            {"name", player->GetName()},
            {"behaviour", player->BehaviourDesc()},
            {"skill", player->skill},
            {"goals", CountOrBlank(player->playerSeason.TotalGoalsInSeason())},
            {"absenceIcon", player->Available() ? "" : GetSprite(absence)},
            {"absence", suspended ? player->Suspended() : player->Injured()}};
}

Row FillPrefabForBuy(const Player* player, bool includeTeam, const Action& action) {
    const Team* team = player->MyTeam();
    Row row = PlayerRow(player);
    row.Set("goals", CountOrBlank(player->history.goalsScored))
        .Set("matches", CountOrBlank(player->history.matchesPlayed))
        .Set("redCards", CountOrBlank(player->history.redCards))
        .Set("injuries", CountOrBlank(player->history.injuries))
        .Set("redCardIcon", GetSprite(MatchEventType::RedCard))
        .Set("injuryIcon", GetSprite(MatchEventType::Injury))
        .Set("forSale", team->SellsToHumanCoach(player))
        .Set("price", PriceText(player))
        .Set("team", includeTeam ? team->ShortName() : "")
        .Set("teamFlag", includeTeam ? DrawCountryFlagOnImage(team) : "");
    if (action) {
        // The row keeps its own copy of the action, as the parameter is only a reference.
        row.Set("press", [action] { action(); });
    }
    return row;
}
