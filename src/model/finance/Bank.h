#pragma once

#include <cstdint>

#include "model/GameConstants.h"
#include "model/finance/Transaction.h"
#include "model/object/ZubLimitedList.h"

/// A club's account: its balance, which may be negative, and the latest lines of its statement. Book through
/// `Team::MoneyTransaction`, which also keeps the season's balance sheet.
class Bank {
public:
    std::int64_t Money() const { return money; }
    /// Whatever would take the balance above `BANK_AMOUNT_MAX` is lost.
    void AddMoney(std::int64_t amount);
    void AddTransaction(std::int64_t amount, TransactionType type, TransactionParameters args = {});
    void InitBank(std::int64_t openingBalance);

    void Serialize(auto& archive) {
        archive("transactions", transactions);
        archive("money", money);
    }

    ZubLimitedList<Transaction> transactions{TRANSACTIONS_LENGTH_HUMAN_MAX};

private:
    std::int64_t money = 0;
};
