/*
 * Weighs a club's balance against its squad: below zero it looks for a player with a waiting
 * bidder, and when rich for one who is paid too little. The searches only report what they find;
 * the sale or the raise is left to the caller.
 */
#include "model/market/SquadTroubles.h"

#include "model/club/Team.h"
#include "model/finance/MoneyRules.h"
#include "model/player/Player.h"
#include "platform/Numbers.h"

namespace {

/// A club is rich while its balance pays the salaries this many times.
constexpr float SALARY_BILLS_OF_A_RICH_CLUB = 6;
constexpr float RAISE_FACTOR = 1.2F;

}  // namespace

bool MustSellPlayer(const Team& team) {
    return team.Money() < 0 && team.players.FindFirst([](const Player* player) { return CanSellToBestOffer(*player); });
}

std::optional<SalaryDemand> FindSalaryDemand(const Team& team) {
    const auto isRichWith = [&team](float bill) { return Single(team.Money()) / bill >= SALARY_BILLS_OF_A_RICH_CLUB; };
    const float total = Single(team.GetTotalSalaries());
    if (!isRichWith(total)) {
        return std::nullopt;
    }
    for (Player* player : team.players) {
        const std::int64_t salary = player->Salary();
        const std::int64_t fair = Player::GetFairSalary(player->skill, player->MaxSalaryIncrease());
        // He is underpaid when a raise by a fifth would still miss the fair salary: 1000 becomes
        // 1200, which is below 1300. The fair salary is itself capped by MaxSalaryIncrease, here
        // 1700.
        const bool underpaid = salary <= 0 || TruncateToInt64(Single(salary) * RAISE_FACTOR) < fair;
        // The club must still count as rich with his old salary replaced by the fair one in the
        // bill.
        if (player->CanChangeSalary(true) && underpaid && isRichWith(total - Single(salary) + Single(fair))) {
            return SalaryDemand{player, RoundToHundreds(Single(fair) * RAISE_FACTOR)};
        }
    }
    return std::nullopt;
}

bool CanSellToBestOffer(const Player& player) {
    return player.BestOfferTeam() != nullptr && player.MyTeam()->CanSellPlayer(&player) == SellPlayer::OK;
}
