#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "model/coach/CoachEvent.h"

/// What money moved for. Save files store the values.
enum class TransactionType {
    TicketsLeague,
    TicketsPlayoffs,
    TicketsFinalPhase,
    Salaries,
    PlayerSold,
    PlayerBought,
    Stadium,
    Prize,
    InitialMoney,
    Other,
    Sponsorship,
    Loan,
    LoanInterest,
};

/// What the text of a statement line mentions: one of these three, or nothing. They convert implicitly, so a booking
/// reads `MoneyTransaction(price, TransactionType::PlayerSold, false, player)`.
struct TransactionParameters {
    TransactionParameters() = default;
    TransactionParameters(std::string textOrKey) : text(std::move(textOrKey)) {}
    TransactionParameters(Player* traded) : player(traded) {}
    TransactionParameters(const CoachEvent& rewarded) : coachEvent(rewarded) {}

    std::string text;                      ///< The opponent at a gate, or a translation key.
    Player* player = nullptr;              ///< Bought or sold.
    std::optional<CoachEvent> coachEvent;  ///< What a prize was won for.

    /// Adds its fields to those of its owner.
    void SerializeFields(auto& archive) {
        archive("text", text);
        archive("player", player);
        archive("coachEvent", coachEvent);
    }
};

/// One line of a bank statement.
struct Transaction {
    TransactionType type = TransactionType::Other;
    TransactionParameters parameters;
    std::int64_t amount = 0;          ///< Positive for money in.
    std::int64_t currentBalance = 0;  ///< Right after this move.

    std::string GetDescription() const;

    void Serialize(auto& archive) {
        archive("type", type);
        parameters.SerializeFields(archive);
        archive("amount", amount);
        archive("currentBalance", currentBalance);
    }
};

/// A move that is booked when the next season begins, as prizes are.
struct PendingTransaction {
    TransactionType type = TransactionType::Other;
    TransactionParameters parameters;
    std::int64_t amount = 0;

    void Serialize(auto& archive) {
        archive("type", type);
        parameters.SerializeFields(archive);
        archive("amount", amount);
    }
};
