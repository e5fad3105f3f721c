#pragma once

// What a human coach must settle before a match: a club in debt sells, and the players of a rich one ask for more.

#include <cstdint>
#include <optional>

class Player;
class Team;

struct SalaryDemand {
    Player* player = nullptr;
    std::int64_t salary = 0;
};

/// The club is in debt and has a player it can sell to a waiting buyer.
bool MustSellPlayer(const Team& team);

/// That of the first player, in squad order, who is clearly underpaid while the club could afford more.
std::optional<SalaryDemand> FindSalaryDemand(const Team& team);

bool CanSellToBestOffer(const Player& player);
