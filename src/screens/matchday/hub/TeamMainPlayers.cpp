// What a coach can do with one of his players: read his details, sell him, change his salary.

#include "model/market/SquadTroubles.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "screens/matchday/hub/SalaryPickerView.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"
#include "ui/form/PlayerDetailsView.h"

// Sets the selection before refreshing the rows, because PlayerRow compares each player with
// selectedPlayer to mark the chosen one.
void TeamMainView::ShowDetails(Player* player) {
    selectedPlayer = player;
    RefreshRows("players");
    const auto onReturn = [this](PlayerDetailsView& details, Player* shown, PlayerDetailsReturnAction action) {
        OnPlayerDetailsReturnAction(&details, shown, action);
    };
    Screens().ShowPlayerDetailsView(player, WhileOpen(onReturn), true);
}

// Close and Buy only redraw the hub. Sell and ChangeSalary finish later, so they return early and
// take `refill` with them. The remaining actions take effect at once and share the `refill` at the
// end.
void TeamMainView::OnPlayerDetailsReturnAction(Details details, Player* player, PlayerDetailsReturnAction action) {
    // Reads selectedPlayer when it runs, not when it is created, so after Previous or Next the
    // details show the new player. The details view may be gone by then, hence the test.
    const Action refill = WhileOpen([this, details] {
        ResetView();
        if (details) {
            details->ReInitialize(selectedPlayer);
        }
    });
    switch (action) {
        using enum PlayerDetailsReturnAction;
        case Close:
        case Buy:
            ResetView();
            return;
        case Sell:
            OfferForSale(player, refill);
            return;
        case PlayerDetailsReturnAction::ChangeSalary:
            TeamMainView::ChangeSalary(player, refill);
            return;
        // Steps through shownPlayers and not the club's own list, so the details follow the order
        // of the rows on screen.
        case Previous:
            selectedPlayer = shownPlayers.Previous(player, true);
            break;
        case Next:
            selectedPlayer = shownPlayers.Next(player, true);
            break;
        case Heal:
            player->SetInjured(0);
            break;
        case RemoveSuspension:
            player->SetSuspended(0);
            break;
    }
    refill();
}

// Runs `onDone` on every route once a kind of sale is chosen: directly after a sale to the best
// offer or a refusal, and through the auction screen otherwise.
void TeamMainView::OfferForSale(Player* player, Action onDone) {
    const auto sell = [this, player, onDone](int option) {
        if (option == SELL_OPTION_BEST_OFFER) {
            SellDirectly(player, "FINANCE_FORCEDPLAYERSOLD");
            onDone();
        } else if (myTeam->CanSellPlayer(player) != SellPlayer::OK) {
            // He may have been locked or sold while the choice was open.
            Screens().ShowToastMessage("FINANCE_CANNOT_SELL");
            onDone();
        } else {
            routines.Start(Screens().ShowAuctionView(player, 0, true, false, onDone));
        }
    };
    Screens().ShowDialogPlayerSellTypePopUp(player, WhileOpen(sell), false);
}

void TeamMainView::SellDirectly(Player* player, const char* messageKey) {
    // Checked again here because callers arrive from dialogs that may have stayed open for a
    // while. A refusal returns normally, so their `onDone` still follows.
    if (!CanSellToBestOffer(*player)) {
        Screens().ShowToastMessage("FINANCE_CANNOT_SELL");
        return;
    }
    // Buyer and price are read before the signing, which may change the player's offer, and the
    // message afterwards needs both.
    Team* buyer = player->BestOfferTeam();
    const std::int64_t price = player->bestOfferValue;
    buyer->SignPlayer(player, price);
    Screens().ShowInfoPopUp(Translate(messageKey, player->Name(), buyer->Name(), Util::MoneyString(price)));
    myTeam->ComputePlayerOffers();
    ResetView();
}

// `onDone` has to run however this ends: at once if the salary is fixed, from ProposeSalary after
// a proposal, or from the picker, which gets it as its last argument.
void TeamMainView::ChangeSalary(Player* player, Action onDone) {
    if (!player->CanChangeSalary(false)) {
        Screens().ShowToastMessage("FINANCE_SALARYUNCHANGEABLE");
        onDone();
        return;
    }
    const auto propose = [this, player, onDone](std::int64_t proposal) { ProposeSalary(player, proposal, onDone); };
    Open<SalaryPickerView>(player, WhileOpen(propose), onDone);
}

// If the proposal is refused, AcceptsNewSalary supplies the player's demand. A proposal of 10,000
// against a demand of 12,000 lets the coach grant 12,000 or sell, if there is a buyer; with no
// buyer, 12,000 is granted without asking.
void TeamMainView::ProposeSalary(Player* player, std::int64_t proposal, const Action& onDone) {
    std::int64_t demand = 0;
    if (player->AcceptsNewSalary(proposal, demand)) {
        onDone();
        return;
    }
    const std::string demandText = Util::MoneyString(demand);
    // Copies `demand` and `onDone`, since the dialog may call this after both the local and the
    // caller's reference are gone.
    const Action grant = [player, demand, onDone] {
        player->SetSalary(demand);
        onDone();
    };
    if (CanSellToBestOffer(*player)) {
        const auto sell = [this, player, onDone] {
            SellDirectly(player, "FINANCE_FORCEDPLAYERSOLD");
            onDone();
        };
        // Refreshes the screens behind the dialog before it opens; either answer runs `onDone`
        // again.
        onDone();
        Screens().ShowDialogPopUp("TEAM_SALARYCHANGE", Translate("FINANCE_SALARYNOTACCEPTED", demandText), grant,
                                  WhileOpen(sell));
        return;
    }
    // Read before the raise is granted. It only picks the explanation: he could be sold but has no
    // suitable offer, or he may not be sold at all.
    const bool sellable = myTeam->CanSellPlayer(player) == SellPlayer::OK;
    grant();
    Screens().ShowInfoPopUp(
        "TEAM_SALARYCHANGE",
        Translate(sellable ? "FINANCE_SALARYMUSTACCEPTNOOFFERS" : "FINANCE_SALARYMUSTACCEPTCANTSELL", demandText));
}
