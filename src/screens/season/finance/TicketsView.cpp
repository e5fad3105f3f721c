/*
 * Copies the ticket receipts it is given, turns the copy round and makes one row of each receipt.
 */
#include "screens/season/finance/TicketsView.h"

#include <algorithm>

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

void TicketsView::Initialize(const ZubLimitedList<TicketIncome>& ticketIncomes) {
    // The list comes in as const, so the reversal works on the view's own copy and leaves the
    // club's order alone.
    ticketIncomeList.assign(ticketIncomes.begin(), ticketIncomes.end());
    std::ranges::reverse(ticketIncomeList);
    SetRows("receipts", ticketIncomeList, [](const TicketIncome& receipt) -> Row {
        // Opponent and competition may each be null. Their cells are then blank, while the price,
        // the crowd and the income still show.
        const Team* opponent = receipt.opponentTeam;
        return {{"opponentName", opponent ? opponent->Name() : ""},
                {"opponentShirt", opponent ? DrawLogoOnImage(opponent) : ""},
                {"match", receipt.competition ? receipt.competition->GetName() : ""},
                {"tickets", Util::MoneyString(receipt.ticketPrice)},
                {"attendance", Util::AttendanceString(receipt.attendance)},
                {"income", Util::MoneyString(receipt.amount)}};
    });
}

void ScreenController::ShowTicketsView(const ZubLimitedList<TicketIncome>& ticketIncomeList) {
    ZubView::Open<TicketsView>(ticketIncomeList);
}
