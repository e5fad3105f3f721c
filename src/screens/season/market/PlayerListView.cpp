/*
 * Shows one club's squad, either just to look at or, when another club is given as buyer, to buy
 * from. Initialize settles the mode once and copies the squad sorted by position, so each
 * ResetView shows the same players in the same places. PlayerRow fills a row according to the
 * mode, and a press on an offered player leads through PlayerPressed to the purchase and back to
 * ResetView.
 */
#include "screens/season/market/PlayerListView.h"

#include "model/club/Team.h"
#include "model/competition/CompetitionTypes.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"
#include "ui/players/PlayerPurchase.h"
#include "ui/players/PlayerRows.h"

namespace {

constexpr int NO_COUNTDOWN = 0;

/// A player sold and not yet gone says so.
std::string ValueText(const Player* player) {
    // A sale takes precedence over any price still set, and a price of 0 or less leaves the cell
    // blank.
    if (player->SoldToTeam()) {
        return SellPlayerAbbreviation(SellPlayer::Sold);
    }
    return player->directSellPrice > 0 ? Util::MoneyString(player->directSellPrice) : "";
}

}  // namespace

void PlayerListView::Initialize(Team* team, Team* buyer, Player* player, bool showMoreInfoButton,
                                Action onCloseAction) {
    myTeam = team;
    baseTeam = buyer;
    basePlayer = player;
    onClose = std::move(onCloseAction);
    // With no buyer, or with the club itself as buyer, there is nothing to sell and the list is
    // only for looking at.
    viewMode = baseTeam != nullptr && baseTeam != myTeam ? PlayerListViewMode::Sale : PlayerListViewMode::Normal;
    shownPlayers = myTeam->players;
    shownPlayers.SortByPosition();
    Set({{"clubName", myTeam->Name()},
         {"logo", DrawLogoOnImage(myTeam)},
         {"saleMode", viewMode == PlayerListViewMode::Sale},
         {"buyer", baseTeam ? baseTeam->Name() : ""},
         {"squadSize", shownPlayers.Count()},
         {"showMoreInfo", showMoreInfoButton},
         {"BalancePressed", [this] { Screens().ShowBalanceView(myTeam); }},
         {"BankPressed", [this] { Screens().ShowBankAccount(myTeam->teamBank); }},
         {"StandingsPressed", [this] { StandingsPressed(); }}});
    ResetView();
    // A negative index, for a player who is not in the list, becomes 0, so the screen then opens
    // at the top row.
    const int basePosition = std::max(shownPlayers.IndexOf(basePlayer), 0);
    GoToPosition("players", basePosition, basePosition);
}

void PlayerListView::ResetView() {
    Set("money", baseTeam ? Util::MoneyString(baseTeam->Money()) : "");
    SetRows("players", shownPlayers, [this](Player* player) { return PlayerRow(player); });
}

Row PlayerListView::PlayerRow(Player* player) {
    Row row;
    if (viewMode == PlayerListViewMode::Sale) {
        // shownPlayers is a copy and still holds a player after he has been bought. Comparing his
        // present club keeps him from being offered a second time.
        const bool offered = player->MyTeam() == myTeam && myTeam->SellsToHumanCoach(player);
        row = FillPrefabForBuy(player, false,
                               offered ? Action(WhileOpen([this, player] { PlayerPressed(player); })) : Action());
    } else {
        // The leading :: calls the shared free function. Without it the name would mean this very
        // method, which would then call itself without end.
        row = ::PlayerRow(player).Set("nationality", player->country->GetName()).Set("value", ValueText(player));
    }
    // A null basePlayer matches no player, so no row is highlighted.
    return row.Set("highlighted", player == basePlayer);
}

void PlayerListView::PlayerPressed(Player* player) {
    const auto bought = [this, player] {
        // Drawn here for the buyer's remaining money and the bought player's row, and again from
        // the message's callback when the other prices have been worked out anew.
        ResetView();
        const auto repriced = [this] {
            // The squad has changed, and so has what each of the others is worth to it.
            myTeam->UpdateDirectSellPrices();
            ResetView();
        };
        Screens().ShowInfoPopUp(Translate("PLAYERBUY_BOUGHT", player->Name()), WhileOpen(repriced));
    };
    TryBuyPlayerHuman(baseTeam, player, WhileOpen(bought), {});
}

void PlayerListView::StandingsPressed() {
    // The standings open on behalf of nobody: this club's money is not the viewer's to spend.
    routines.Start(
        Screens().ShowStandingsView(myTeam->FindCompetition(CompetitionType::NationalLeague), NO_COUNTDOWN, nullptr));
}

void PlayerListView::BackPressed() {
    RunIfSet(onClose);
    Close();
}

void ScreenController::ShowPlayerListView(Team* myTeam, Team* baseTeam, Player* basePlayer, bool showMoreInfoButton,
                                          Action onClose) {
    ZubView::Open<PlayerListView>(myTeam, baseTeam, basePlayer, showMoreInfoButton, std::move(onClose));
}
