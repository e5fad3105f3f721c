/*
 * Sorts each booked amount into one sum by its type and into a total by its sign, while the signed
 * balance runs alongside.
 */
#include "model/finance/TeamSeasonBalance.h"

#include <cstdlib>

namespace {

// Only loans and the types without a sum of their own look at the sign; the others have one fixed
// side. A new transaction type lands in the other sums until it gets a case here.
std::int64_t& Bucket(TeamSeasonBalance& balance, TransactionType type, bool isIncome) {
    switch (type) {
        case TransactionType::TicketsLeague:
        case TransactionType::TicketsPlayoffs:
        case TransactionType::TicketsFinalPhase:
            return balance.inTickets;
        case TransactionType::Salaries:
            return balance.outSalaries;
        case TransactionType::PlayerSold:
            return balance.inPlayersSold;
        case TransactionType::PlayerBought:
            return balance.outPlayerBought;
        case TransactionType::Stadium:
            return balance.outStadium;
        case TransactionType::Prize:
            return balance.inPrizes;
        case TransactionType::Sponsorship:
            return balance.inSponsorship;
        case TransactionType::Loan:
            return isIncome ? balance.inLoan : balance.outLoan;
        case TransactionType::LoanInterest:
            return balance.outLoanInterest;
        default:
            return isIncome ? balance.inOther : balance.outOther;
    }
}

}  // namespace

void TeamSeasonBalance::Book(std::int64_t amount, TransactionType type) {
    totalBalance += amount;
    // Opening money changes the balance alone, so totalBalance is totalIn minus totalOut plus any
    // opening money booked here.
    if (type != TransactionType::InitialMoney) {
        const bool isIncome = amount > 0;
        Bucket(*this, type, isIncome) += std::abs(amount);
        (isIncome ? totalIn : totalOut) += std::abs(amount);
    }
}
