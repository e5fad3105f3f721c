// The stock dialogs that the screen controller fills from a club or a player.
#include "model/club/Team.h"
#include "model/player/Player.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

// Lists the season's money as read-only rows in three sections. The totals come from the balance
// as it is stored and are not added up here, so a new kind of income or cost needs a row of its
// own and must also be counted where the totals are kept.
void ScreenController::ShowBalanceView(Team* team) {
    const TeamSeasonBalance& balance = team->teamSeason.seasonBalance;
    const auto list = std::make_shared<ListOfParameters>();
    // Holds the list by reference, which is enough because it is called only within this function.
    const auto add = [&list](const char* label, std::int64_t amount) {
        list->RegisterReadOnlyParameter(label, Util::MoneyString(amount), TextAlignment::Right);
    };
    list->StartSection("ID:TEAM_BALANCE_INCOME");
    add("ID:TEAM_BALANCE_TICKETS", balance.inTickets);
    add("ID:TEAM_BALANCE_PLAYERS_SOLD", balance.inPlayersSold);
    add("ID:TEAM_BALANCE_PRIZES", balance.inPrizes);
    add("ID:TEAM_BALANCE_SPONSORSHIP", balance.inSponsorship);
    add("ID:TEAM_BALANCE_LOAN_REQUEST", balance.inLoan);
    add("ID:TEAM_BALANCE_OTHER", balance.inOther);
    list->StartSection("ID:TEAM_BALANCE_OUTCOME");
    add("ID:TEAM_BALANCE_SALARIES", balance.outSalaries);
    add("ID:TEAM_BALANCE_PLAYERS_BOUGHT", balance.outPlayerBought);
    add("ID:TEAM_BALANCE_STADIUM", balance.outStadium);
    add("ID:TEAM_BALANCE_LOAN_PAY", balance.outLoan);
    add("ID:TEAM_BALANCE_LOANINTEREST", balance.outLoanInterest);
    add("ID:TEAM_BALANCE_OTHER", balance.outOther);
    list->StartSection("ID:TEAM_BALANCE_RESUME");
    add("ID:TEAM_BALANCE_INCOME", balance.totalIn);
    add("ID:TEAM_BALANCE_OUTCOME", balance.totalOut);
    add("ID:TEAM_BALANCE_TOTAL_BALANCE", balance.totalBalance);
    ShowParameterEditor("ID:MENU_TEAMSEASONBALANCE", list, {});
}

// Offers a sale to the best bidder, if there is one, or an auction. A forced sale hides the cancel
// button, and the back key then does nothing either.
void ScreenController::ShowDialogPlayerSellTypePopUp(Player* player, IndexAction okAction, bool forcedSell) {
    if (!player->BestOfferTeam()) {
        // The caller tells the options apart by their place in the full list: 0 is the best offer,
        // 1 the auction. Alone in the list the auction would be reported as 0, so the choice is
        // replaced by 1.
        constexpr int AUCTION_OPTION = 1;
        ShowDialogSelectionPopUp(
            player->GetName(), {Translate("PLAYER_SELL_OPTION_AUCTION")}, [okAction](int) { okAction(AUCTION_OPTION); },
            forcedSell);
        return;
    }
    const std::string toBestOffer = Translate("PLAYER_SELL_OPTION_TEAM", player->BestOfferTeam()->Name(),
                                              Util::MoneyString(player->bestOfferValue));
    ShowDialogSelectionPopUp(player->GetName(), {toBestOffer, Translate("PLAYER_SELL_OPTION_AUCTION")},
                             std::move(okAction), forcedSell);
}
