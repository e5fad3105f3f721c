#pragma once

#include <cstdint>

class Competition;
class Team;

/// The takings of one match, as the tickets screen lists them.
struct TicketIncome {
    Competition* competition = nullptr;
    Team* opponentTeam = nullptr;
    std::int64_t ticketPrice = 0;
    std::int64_t attendance = 0;
    std::int64_t amount = 0;  ///< The club's share: half the gate of a final.

    void Serialize(auto& archive) {
        archive("competition", competition);
        archive("opponentTeam", opponentTeam);
        archive("ticketPrice", ticketPrice);
        archive("attendance", attendance);
        archive("amount", amount);
    }
};
