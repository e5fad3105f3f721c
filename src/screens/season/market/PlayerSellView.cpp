/*
 * Shows a club's own squad with the best offer for each player, and sells on a press.
 * PlayerPressed first asks the team whether the player may go, then leads to SellToBestOffer or
 * StartAuction. Both ways meet in PlayerBought, which renews the offers, clears mustSell and
 * redraws. As long as mustSell is set, BackPressed does nothing.
 */
#include "screens/season/market/PlayerSellView.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"
#include "ui/ScreenController.h"
#include "ui/players/PlayerRows.h"

namespace {

constexpr const char* NO_OFFER = "-----";

// Takes both a club and a value other than 0; either one alone counts as no offer.
bool HasBestOffer(const Player* player) {
    return player->BestOfferTeam() != nullptr && player->bestOfferValue != 0;
}

}  // namespace

void PlayerSellView::Initialize(Team* seller, bool inDebt, Action onClose) {
    team = seller;
    mustSell = inDebt;
    onCloseView = std::move(onClose);
    // Sorts the club's own list and not a copy, so the new order remains after the screen has
    // closed.
    team->players.SortByPosition();
    Set({{"logo", DrawLogoOnImage(team)}, {"IconButton", [] { ShowLockedLegend(); }}});
    ResetView();
}

void PlayerSellView::ResetView() {
    Set({{"money", Util::MoneyString(team->Money())}, {"mustSell", mustSell}});
    SetRows("players", team->players, [this](Player* player) { return PlayerSellRow(player); });
}

Row PlayerSellView::PlayerSellRow(Player* player) {
    const Team* buyer = HasBestOffer(player) ? player->BestOfferTeam() : nullptr;
    std::string offer = buyer ? Util::MoneyString(player->bestOfferValue) : NO_OFFER;
    // A sale already agreed overrides the best offer: the row then names the club that has bought
    // him and shows the sold mark instead of a sum.
    if (player->SoldToTeam()) {
        buyer = player->SoldToTeam();
        offer = SellPlayerAbbreviation(SellPlayer::Sold);
    }
    return PlayerRow(player)
        .Set("lock", GetLockedIcon(player, team))
        .Set("offer", offer)
        .Set("buyer", buyer ? buyer->ShortName() : "")
        .Set("buyerFlag", buyer ? DrawCountryFlagOnImage(buyer) : "")
        .Set("press", [this, player] { PlayerPressed(player); });
}

void PlayerSellView::PlayerPressed(Player* player) {
    if (const SellPlayer verdict = team->CanSellPlayer(player); verdict != SellPlayer::OK) {
        Screens().ShowInfoPopUp("PLAYER_SELL_TITLE", Translate("PLAYER_SELL_UNABLE", SellPlayerText(verdict)));
        return;
    }
    // Without an offer there is no choice to put to the seller, so the message leads straight to
    // an auction.
    if (!HasBestOffer(player)) {
        Screens().ShowInfoPopUp("PLAYER_SELL_FORCED", WhileOpen([this, player] { StartAuction(player); }));
        return;
    }
    const auto sell = [this, player](int option) {
        // Any answer other than the best offer starts an auction.
        if (option == SELL_OPTION_BEST_OFFER) {
            SellToBestOffer(player);
        } else {
            StartAuction(player);
        }
    };
    Screens().ShowDialogPlayerSellTypePopUp(player, WhileOpen(sell), false);
}

void PlayerSellView::SellToBestOffer(Player* player) {
    // Kept in a local, because the message names the buyer after SignPlayer has already moved the
    // player.
    Team* buyer = player->BestOfferTeam();
    buyer->SignPlayer(player, player->bestOfferValue);
    Screens().ShowInfoPopUp(Translate("PLAYERSELL_SOLD", player->Name(), buyer->Name()));
    PlayerBought();
}

void PlayerSellView::StartAuction(Player* player) {
    // The base value of 0 is only a start: the seller sets his own price in the auction. With
    // mustSell passed as the forced flag that step is skipped and 0 stands.
    routines.Start(Screens().ShowAuctionView(player, 0, true, mustSell, WhileOpen([this] { PlayerBought(); })));
}

void PlayerSellView::PlayerBought() {
    // The buyer may no longer afford what he has offered for the others.
    team->ComputePlayerOffers();
    mustSell = false;
    ResetView();
}

void PlayerSellView::BackPressed() {
    if (!mustSell) {
        // Closes first and then tells the opener, the reverse of the order in the buying screen.
        Close();
        RunIfSet(onCloseView);
    }
}

void ScreenController::ShowPlayerSellView(Team* team, bool mustSell, Action onCloseView) {
    ZubView::Open<PlayerSellView>(team, mustSell, std::move(onCloseView));
}
