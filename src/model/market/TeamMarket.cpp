// A club on the transfer market: whom it may buy and sell, what a player is worth to it, and the booking of a deal.

#include <cmath>
#include <numeric>

#include "model/club/Team.h"
#include "model/finance/MoneyRules.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "platform/Enums.h"

namespace {

constexpr int NEED_SMOOTHING = 2;  ///< Added to head counts, so that an empty position has a finite need.
constexpr int KEEPERS_WANTED_AT_LEAST = 2;
constexpr float KEEPER_SHORTAGE_FACTOR = 1.5F;
constexpr float COMPATRIOT_FACTOR = 1.2F;

constexpr double NEAR_ASKING_PRICE = 0.95;  ///< An offer above this share of the asking price is rounded up to it.
constexpr float DIRECT_SALE_MARKUP = 1.6F;
constexpr float PRICED_IN_THOUSANDS_ABOVE = 100'000;

// Maps the average skill onto the bands in equal steps. At PLAYER_SKILL_MAX the result equals the
// number of bands, one past the last index, which the clamp brings back.
const auto& DesiredSquad(int averageSkill) {
    const int bands = static_cast<int>(desiredNumPlayers.size());
    const int band = TruncateToInt(Single(averageSkill) / PLAYER_SKILL_MAX * Single(bands));
    return desiredNumPlayers[std::clamp(band, 0, bands - 1)];
}

}  // namespace

// Returns the first reason that applies, so the order decides what the coach is told. The head
// counts are those before the sale, which is why a club standing exactly at a minimum may not
// sell. A keeper is tested against the keeper minimum and any other player against the field
// player minimum, both after the total.
SellPlayer Team::CanSellPlayer(const Player* player) const {
    if (player->SoldToTeam() != nullptr) {
        return SellPlayer::Sold;
    }
    if (player->LockedFor() > 0) {
        return SellPlayer::Locked;
    }
    if (GetTotalAccountablePlayers() <= PLAYERS_PER_TEAM_MIN) {
        return SellPlayer::MinTotalPlayers;
    }
    if (player->Position() == PlayerPosition::Keeper) {
        const bool hasSpare = numPlayersAccountable[PlayerPosition::Keeper] > GOALKEEPERS_PER_TEAM_MIN;
        return hasSpare ? SellPlayer::OK : SellPlayer::MinGoalKeepers;
    }
    return GetTotalAccountableFieldPlayers() > FIELD_PLAYERS_PER_TEAM_MIN ? SellPlayer::OK
                                                                          : SellPlayer::MinFieldPlayers;
}

// Two head counts are tested because a bought player enters the accountable count at once, in
// PlayerBought, while numPlayersTotal is not touched there. The limit therefore holds for the
// squad of today and for the one with the deals already made.
BuyPlayer Team::CanBuyPlayer(const Player* /*player*/, std::int64_t price) const {
    if (Money() < price) {
        return BuyPlayer::Price;
    }
    if (numPlayersTotal >= PLAYERS_PER_TEAM_MAX) {
        return BuyPlayer::TotalPlayersInSquad;
    }
    if (GetTotalAccountablePlayers() >= PLAYERS_PER_TEAM_MAX) {
        return BuyPlayer::TotalPlayersIncludingAcquisitions;
    }
    return BuyPlayer::OK;
}

bool Team::IsPlayerForSale(const Player* player) const {
    return player->directSellPrice > 0 && CanSellPlayer(player) == SellPlayer::OK;
}

// The list price is open only at clubs without a present coach, and only after a price above 0 has
// been stored for the player.
bool Team::SellsToHumanCoach(const Player* player) const {
    return !HasPresentCoach(SimulationFlag::Other) && IsPlayerForSale(player);
}

// Multiplies the shortage at his position by the shortage in the whole squad. With 4 wanted there
// out of 22, and 2 present out of 20, that is 4 / 4 * 22 / 22 = 1; with nobody there but still 20
// in all it is 2. The roots soften both this and his quality against the team's average, so the 2
// raises the need only to about 1.41. The counts are a parameter so that PlayerLoss can ask about
// a squad without him.
float Team::PlayerNeed(const Player* player, const PositionCounts& accountablePlayers) const {
    const PlayerPosition position = player->Position();
    const auto& desired = DesiredSquad(averageSkill);
    const int desiredTotal = std::accumulate(desired.begin(), desired.end(), 0);
    const float shortage = Single(desired[EnumIndex(position)]) /
                           Single(accountablePlayers[position] + NEED_SMOOTHING) * Single(desiredTotal) /
                           Single(accountablePlayers.Total() + NEED_SMOOTHING);
    const float quality = Single(player->skill) / Single(std::max(averageSkill, PLAYER_SKILL_MIN));

    float need = std::sqrt(shortage) * std::sqrt(quality);
    if (position == PlayerPosition::Keeper && accountablePlayers[position] < KEEPERS_WANTED_AT_LEAST) {
        need *= KEEPER_SHORTAGE_FACTOR;
    }
    if (player->country == country) {
        need *= COMPATRIOT_FACTOR;
    }
    // A higher behaviour value makes him less wanted: 4 halves the need. The value must be above 0
    // for the division.
    return need / std::sqrt(Single(player->behaviour));
}

// What he is worth to his own club is its need for him once he is gone, so he is taken out of a
// copy of the counts first.
float Team::PlayerLoss(const Player* player) const {
    PositionCounts withoutHim = numPlayersAccountable;
    --withoutHim[player->Position()];
    return PlayerNeed(player, withoutHim);
}

// A sellPrice of 0 means that no price was asked and the club bids on its own. The result is 0
// when it makes no bid.
std::int64_t Team::GetOfferForPlayer(const Player* player, std::int64_t sellPrice, std::int64_t newSalary,
                                     std::int64_t fairPrice) const {
    // With a price of 0 this tests for room in the squad and for a balance that is not negative;
    // what the club can afford is settled by the budget below.
    if (CanBuyPlayer(player, 0) != BuyPlayer::OK) {
        return 0;
    }
    const double wealth = std::sqrt(static_cast<double>(std::min(RICH_CLUB_MONEY_RATIO, moneyRatio)));
    const auto asked = static_cast<double>(sellPrice);
    double worth = static_cast<double>(fairPrice) * PlayerNeed(player, numPlayersAccountable) * wealth;
    // With 1000 asked, a worth of 960 becomes 1000 and one of 940 stays. Without an asking price
    // the condition can't hold.
    if (NEAR_ASKING_PRICE * asked < worth && worth < asked) {
        worth = asked;
    }
    // Keeps back several salary bills, his new salary included, so a club can have money and still
    // no budget. A negative budget ends as an offer of 0.
    const float budget = Single(Money() - RESERVE_IN_SALARY_BILLS * (totalSalaries + newSalary));
    const float offer = std::min(Single(worth), budget);
    // An unasked bid below half the fair price is dropped: for a fair price of 10000, 4900 gives 0
    // while 5000 stands. When a price was asked, low offers are returned as they are.
    const bool isInsulting = sellPrice == 0 && offer < Single(fairPrice / 2);
    return isInsulting ? 0 : RoundToHundreds(std::max(offer, 0.0F));
}

// A price of 0 marks a player who can't be sold, which is how IsPlayerForSale reads it. For a fair
// price of 50000 and a loss of 1 the club asks 80000; the dearer he is to replace, the higher the
// price.
std::int64_t Team::PlayerDirectSellPrice(const Player* player, std::int64_t fairPrice) const {
    if (CanSellPlayer(player) != SellPlayer::OK) {
        return 0;
    }
    const float price = Single(fairPrice) * DIRECT_SALE_MARKUP * PlayerLoss(player);
    return std::max<std::int64_t>(RoundToUnit(price, price > PRICED_IN_THOUSANDS_ABOVE ? 1000 : 100), 0);
}

// The prices depend on the head counts and the average skill, so they go stale when the squad
// changes and stay so until the next call.
void Team::UpdateDirectSellPrices() {
    for (Player* player : players) {
        player->directSellPrice = PlayerDirectSellPrice(player, player->FairPrice());
    }
}

std::int64_t Team::AverageSalaryForSkill(int skill) const {
    std::int64_t totalSkill = 0;
    for (const Player* player : players) {
        totalSkill += player->skill;
    }
    // The added 1 avoids a division by zero for an empty squad. Salaries of 100000 over a total
    // skill of 999 give 100 a point, so a skill of 50 earns 5000, within the salary limits.
    const std::int64_t salaryPerSkillPoint = players.TotalSalaries() / (1 + totalSkill);
    return std::clamp(RoundToHundreds(Single(skill * salaryPerSkillPoint)), PLAYER_SALARY_MIN, PLAYER_SALARY_MAX);
}

// The first call draws new bidders for every player; later calls only refresh the standing bids,
// until playerOffersComputed is cleared. Without the flag each call would give the players more
// chances of a higher bid.
void Team::ComputePlayerOffers() {
    for (Player* player : players) {
        if (teamMatch.playerOffersComputed) {
            player->CheckBestOffer();
        } else {
            player->ComputeBestOffer(this, teamSeason.matchesPlayed == 0);
        }
    }
    teamMatch.playerOffersComputed = true;
}

// The new salary follows what this club pays its present squad for each skill point, not the
// player's fair salary.
void Team::SignPlayer(Player* player, std::int64_t price) {
    World::instance->PlayerTraded(player, player->MyTeam(), this, price, AverageSalaryForSkill(player->skill));
}

// The player stays in the squad list here and is only marked with his new club. His place in the
// accountable counts goes at once, so the next CanSellPlayer already reckons without him.
void Team::PlayerSold(Player* player, std::int64_t price, Team* toTeam) {
    --numPlayersAccountable[player->Position()];
    MoneyTransaction(price, TransactionType::PlayerSold, false, player);
    player->SetSoldToTeam(toTeam);
}

// The agreed salary goes into nextSalary and his present one is left alone. He counts for his
// position from now on, which lowers PlayerNeed for others there.
void Team::PlayerBought(Player* player, std::int64_t price, std::int64_t newSalary) {
    player->nextSalary = newSalary;
    ++numPlayersAccountable[player->Position()];
    MoneyTransaction(-price, TransactionType::PlayerBought, false, player);
}

bool Team::EventHasPlayer(const PlayerTransferEvent& event, const Player* player) {
    return event.player == player;
}
