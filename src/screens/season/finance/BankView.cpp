/*
 * Fills the bank statement once from the bank it is given: the balance, then one row for each
 * transaction, walked backwards so that the last one stored comes first.
 */
#include "screens/season/finance/BankView.h"

#include <ranges>

#include "model/finance/Bank.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

void BankView::Initialize(const Bank& teamBank) {
    Set("balance", Util::MoneyString(teamBank.Money()));
    SetRows("moves", teamBank.transactions | std::views::reverse, [](const Transaction& move) -> Row {
        // The sign of the amount decides "spent": -500 counts as spent, while 0 and 500 do not.
        return {{"description", move.GetDescription()},
                {"movement", Util::MoneyString(move.amount)},
                {"spent", move.amount < 0},
                {"balance", Util::MoneyString(move.currentBalance)}};
    });
}

void ScreenController::ShowBankAccount(const Bank& teamBank) {
    ZubView::Open<BankView>(teamBank);
}
