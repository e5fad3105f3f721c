#pragma once

#include <vector>

#include "model/finance/TicketIncome.h"
#include "model/object/ZubLimitedList.h"
#include "ui/ZubView.h"

/// The takings of a club's latest home matches, newest first: the opponent, the competition, the ticket price, the
/// crowd and the club's share.
class TicketsView : public ZubView {
public:
    void Initialize(const ZubLimitedList<TicketIncome>& ticketIncomes);

private:
    std::vector<TicketIncome> ticketIncomeList;  ///< A copy taken when the screen opens, newest first.
};
