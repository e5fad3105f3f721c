/*
 * Moves the balance first and writes the statement line after it, so the line shows the capped
 * balance but the full amount.
 */
#include "model/finance/Bank.h"

void Bank::AddMoney(std::int64_t amount) {
    money = std::min(money + amount, BANK_AMOUNT_MAX);
}

void Bank::AddTransaction(std::int64_t amount, TransactionType type, TransactionParameters args) {
    AddMoney(amount);
    transactions.Add({type, std::move(args), amount, money});
}

void Bank::InitBank(std::int64_t openingBalance) {
    AddTransaction(openingBalance, TransactionType::InitialMoney, std::string("ID:BANK_INITIAL_MONEY"));
}
