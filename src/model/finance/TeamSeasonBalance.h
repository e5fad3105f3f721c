/*
 * Holds what a club took in and spent in a season, split by purpose, along with the totals. Book
 * is the one method that adds to the sums, and each move it books as income or expense enters both
 * a purpose and a total, so changing a sum by hand would put them at odds.
 */
#pragma once

#include <cstdint>

#include "model/finance/Transaction.h"

/// A club's balance sheet for the running season. Every sum but `totalBalance` is a magnitude, never negative.
struct TeamSeasonBalance {
    std::int64_t inTickets = 0;
    std::int64_t inPlayersSold = 0;
    std::int64_t inPrizes = 0;
    std::int64_t inSponsorship = 0;
    std::int64_t inLoan = 0;
    std::int64_t inOther = 0;
    std::int64_t outSalaries = 0;
    std::int64_t outPlayerBought = 0;
    std::int64_t outStadium = 0;
    std::int64_t outLoan = 0;
    std::int64_t outLoanInterest = 0;
    std::int64_t outOther = 0;
    std::int64_t totalIn = 0;
    std::int64_t totalOut = 0;
    std::int64_t totalBalance = 0;  ///< The signed sum of all moves.

    void Book(std::int64_t amount, TransactionType type);
    // Assigns a fresh object, so a new sum is cleared too as long as it has its initial value
    // above.
    void Reset() { *this = {}; }

    // A new sum needs a line here as well, or it is left out of the archive.
    void Serialize(auto& archive) {
        archive("inTickets", inTickets);
        archive("inPlayersSold", inPlayersSold);
        archive("inPrizes", inPrizes);
        archive("inSponsorship", inSponsorship);
        archive("inLoan", inLoan);
        archive("inOther", inOther);
        archive("outSalaries", outSalaries);
        archive("outPlayerBought", outPlayerBought);
        archive("outStadium", outStadium);
        archive("outLoan", outLoan);
        archive("outLoanInterest", outLoanInterest);
        archive("outOther", outOther);
        archive("totalIn", totalIn);
        archive("totalOut", totalOut);
        archive("totalBalance", totalBalance);
    }
};
