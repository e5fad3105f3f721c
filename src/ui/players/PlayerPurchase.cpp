/*
 * Checks a purchase with the model, then either explains the refusal or offers a confirmation
 * whose yes signs the player. Nothing is signed before that yes.
 */
#include "ui/players/PlayerPurchase.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"
#include "ui/ZubView.h"

void TryBuyPlayerHuman(Team* buyer, Player* player, Action onBought, Action onCancel) {
    // Read once, so that the price checked, shown and paid is the same even if the asking price
    // changes while the dialog is open.
    const std::int64_t price = player->directSellPrice;
    if (const BuyPlayer verdict = buyer->CanBuyPlayer(player, price); verdict != BuyPlayer::OK) {
        Screens().ShowInfoPopUp(Translate("BUYPLAYER_BLOCKED_MSG", BuyPlayerText(verdict)), onCancel);
        return;
    }
    const auto buy = [buyer, player, price, onBought] {
        buyer->SignPlayer(player, price);
        RunIfSet(onBought);
    };
    const auto details = [player] { Screens().ShowPlayerDetailsView(player, {}, false); };
    Screens().ShowThreeDialogPopUpWithMoreInfo(
        Translate("TEAM_FINANCEPLAYERBUYBUTTON"),
        Translate("PLAYERBUY_CONFIRMBUY", player->Name(), Util::MoneyString(price), Util::MoneyString(player->Salary()),
                  Util::MoneyString(player->FairPrice())),
        buy, details, onCancel);
}
