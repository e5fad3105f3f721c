/*
 * Maps a player's market state and the events of a match to sprite names. The padlock rules stand
 * in one switch: the overload for a player feeds it the answers of team and player, the button
 * icons fall back on it, and the legend takes its pictures from it, so the legend follows any
 * change there.
 */
#include "ui/PlayerIcons.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "services/ConfigManager.h"
#include "services/ListOfParameters.h"
#include "ui/ScreenController.h"
#include "ui/Sprites.h"

namespace {

// A key that the configuration lacks gives the empty name, which draws nothing.
std::string StyleIcon(const std::string& key) {
    return ConfigManager::instance->Find(key).value_or("");
}

}  // namespace

// `canChangeSalary` counts just for Locked: green with it, yellow without. MinTotalPlayers has no
// case of its own and ends, like any value added later, at the red padlock.
std::string GetLockedIcon(SellPlayer sellPlayer, bool canChangeSalary) {
    switch (sellPlayer) {
        case SellPlayer::OK:
            return {};
        case SellPlayer::Locked:
            return canChangeSalary ? "art/icons/lockedGreen" : "art/icons/lockedYellow";
        case SellPlayer::Sold:
            return "art/icons/playerSold";
        default:
            return "art/icons/lockedRed";
    }
}

std::string GetLockedIcon(const Player* player, const Team* myTeam) {
    return GetLockedIcon(myTeam->CanSellPlayer(player), player->CanChangeSalary(false));
}

std::string GetSellIcon(const Player* player, const Team* myTeam) {
    return myTeam->CanSellPlayer(player) == SellPlayer::OK ? StyleIcon("#ICON_NEXT") : GetLockedIcon(player, myTeam);
}

// The fallback asks CanChangeSalary again, so with the same refusal a Locked player shows yellow
// here, not the green that GetSellIcon can give.
std::string GetChangeSalaryIcon(const Player* player, const Team* myTeam) {
    return player->CanChangeSalary(false) ? StyleIcon("#ICON_NEXT") : GetLockedIcon(player, myTeam);
}

std::string GetHealInjuryIcon() {
    return StyleIcon("#ICON_VIDEO");
}

std::string GetRemoveRedCardIcon() {
    return StyleIcon("#ICON_VIDEO");
}

void ShowLockedLegend() {
    const auto legend = std::make_shared<ListOfParameters>();
    const auto add = [&legend](const char* id, const char* key, std::string icon) {
        legend->RegisterParameter({id, key, std::move(icon), ZubParameterType::Icon});
    };
    add("playerSold", "PLAYER_LOCKED_SOLD", GetLockedIcon(SellPlayer::Sold, false));
    add("playerContract", "PLAYER_LOCKED_CONTRACT", GetLockedIcon(SellPlayer::Locked, false));
    add("playerContractLastDay", "PLAYER_LOCKED_CONTRACT_LAST_DAY", GetLockedIcon(SellPlayer::Locked, true));
    add("playerLoakcedMinPlayers", "PLAYER_LOCKED_MIN_TOTAL_PLAYERS",
        GetLockedIcon(SellPlayer::MinTotalPlayers, false));
    Screens().ShowParameterEditor("GEN_LEGEND", legend, {}, false, GridViewMode::Enlarged);
}

std::string GetSprite(MatchEventType eventType) {
    switch (eventType) {
        using enum MatchEventType;
        case Goal:
            return "sports_soccer";
        case PenaltyGoalInMatch:
        case PenaltyGoalShootout:
            return "art/icons/penaltyGoal";
        case RedCard:
            return "art/icons/redCard";
        case YellowCard:
            return "art/icons/yellowCard";
        case SecondYellowCard:
            return "art/icons/secondYellowCard";
        case Injury:
            return "art/icons/injury";
        case PlayerIn:
            return "art/icons/playerIn";
        case PlayerOut:
            return "art/icons/playerOut";
        case PenaltyPlayer:
            return {};
        // Any event not named above gets this picture; a new type that should show nothing needs
        // its own case, as PenaltyPlayer has.
        default:
            return "art/icons/noGoal";
    }
}

// A player may lack a country, but `player` itself must not be null.
std::string FlagOf(const Player* player) {
    return player->country ? Sprites::Of(player->country->flag) : "";
}
