// What a computer club does about salaries and sales before each of its matches.

#include "model/club/Team.h"
#include "model/competition/Division.h"
#include "model/finance/MoneyRules.h"
#include "model/player/Player.h"
#include "model/world/World.h"

namespace {

// A draw that finds nothing to change is used up as well, so a call may end without a new salary.
constexpr int SALARY_REVIEW_DRAWS = 3;
constexpr float SALARY_TOLERANCE = 1.1F;

constexpr int SELL_ANYWAY_ODDS = 100;  ///< About one club in so many looks for a buyer without needing to.
constexpr int BUYERS_TRIED = 10;
constexpr int BUYERS_TRIED_IN_DEBT = 20;

constexpr float AUCTION_BELOW_SALARY_BILLS = 6;
constexpr int AUCTION_ODDS = 20;
constexpr float AUCTION_LOWEST_SHARE = 0.8F;
constexpr float AUCTION_HIGHEST_SHARE = 1.2F;

// Without a buyer the value stays 0, which any real offer has to beat.
struct Offer {
    Team* buyer = nullptr;
    std::int64_t value = 0;
};

/// Never true in a world of fewer clubs than `odds`.
bool DrawsOneClubIn(int odds) {
    const int clubs = World::instance->allTeams.Count();
    // The integer division makes the odds approximate: 250 clubs at odds of 100 give 2 chances in
    // 250, or one in 125.
    return Util::GetRandomInt(clubs) < clubs / odds;
}

float MatchDaysOfMoney(const Team* team) {
    return SalaryBillsCovered(team->Money(), team->GetTotalSalaries());
}

// Sells to the buyer already noted on a player. The offers must be computed before the sort, which
// puts the highest first, so the first player to pass all the checks brings the most. It leaves
// the squad in that order even when nobody is sold.
bool SellToBestOffer(Team* seller) {
    seller->ComputePlayerOffers();
    seller->players.SortByBestOfferDesc();
    Player* sold = seller->players.FindFirst([seller](const Player* player) {
        // May be null; the test below has to come before the buyer is asked anything.
        const Team* buyer = player->BestOfferTeam();
        return seller->CanSellPlayer(player) == SellPlayer::OK && buyer != nullptr && player->bestOfferValue > 0 &&
               buyer->CanBuyPlayer(player, player->bestOfferValue) == BuyPlayer::OK;
    });
    if (sold != nullptr) {
        sold->BestOfferTeam()->SignPlayer(sold, sold->bestOfferValue);
    }
    return sold != nullptr;
}

// Draws the division first, so a club in a small division comes up more often than one in a large
// division.
Team* DrawLeagueClub() {
    const Division* division = World::instance->allDivisions.GetRandomItem();
    return division != nullptr ? division->teams.GetRandomItem() : nullptr;
}

/// A club that is not in debt can afford to keep asking for as long as the offers improve.
Offer FindBuyer(const Player* player, std::int64_t askingPrice, bool inDebt) {
    const std::int64_t fairSalary = player->MyFairSalary();
    const std::int64_t fairPrice = player->FairPrice();
    Offer best;
    // A club in debt has a fixed 20 draws. Otherwise each better offer grants ten further draws,
    // and the search ends after ten in a row without one. Unsuitable clubs use up draws too.
    int triesLeft = inDebt ? BUYERS_TRIED_IN_DEBT : BUYERS_TRIED;
    while (triesLeft-- > 0) {
        Team* club = DrawLeagueClub();
        // Clubs with a present coach are passed over, since a deal made here would sign the player
        // without asking that coach.
        if (club == nullptr || club == player->MyTeam() || club->CanBuyPlayer(player, fairPrice) != BuyPlayer::OK ||
            club->HasPresentCoach(SimulationFlag::TeamManagement)) {
            continue;
        }
        const std::int64_t value = club->GetOfferForPlayer(player, askingPrice, fairSalary, fairPrice);
        if (value > best.value) {
            best = {club, value};
            if (!inDebt) {
                triesLeft = BUYERS_TRIED;
            }
        }
    }
    return best;
}

/// Sells one player at most: the one the club would miss least or, in debt, the one it can get most for.
void SellOnTheMarket(Team* seller) {
    const bool inDebt = seller->Money() < 0;
    seller->ComputePlayerOffers();
    seller->players.ComputePlayerLoss();
    // In debt the squad keeps the order by best offer that SellToBestOffer gave it, as
    // TrySellPlayers runs that first.
    if (!inDebt) {
        seller->players.SortByPlayerLoss();
    }
    for (Player* player : seller->players) {
        if (seller->CanSellPlayer(player) != SellPlayer::OK) {
            continue;
        }
        // A club in debt takes whatever is offered.
        const std::int64_t askingPrice = inDebt ? 0 : seller->PlayerDirectSellPrice(player, player->FairPrice());
        const Offer best = FindBuyer(player, askingPrice, inDebt);
        // The test for a buyer is needed in debt: an empty offer of 0 would meet the asking price
        // of 0.
        if (best.buyer != nullptr && best.value >= askingPrice) {
            best.buyer->SignPlayer(player, best.value);
            return;
        }
    }
}

/// An auction is only worth holding when a human could take part.
Team::AuctionLot ChooseAuctionLot(Team* seller) {
    seller->players.ComputePlayerLoss();
    seller->players.SortByPlayerLoss();
    const ListOfTeams humanClubs = World::instance->allTeams.GetAllPresentCoach(SimulationFlag::TeamManagement);
    for (Player* player : seller->players) {
        const std::int64_t price = seller->PlayerDirectSellPrice(player, player->FairPrice());
        // The first player that may be sold and that a human club can buy at the direct price is
        // taken, so the least missed one comes up first.
        if (seller->CanSellPlayer(player) == SellPlayer::OK && humanClubs.CanBuyPlayer(player, price)) {
            const float lowest = AUCTION_LOWEST_SHARE * Single(price);
            const float highest = AUCTION_HIGHEST_SHARE * Single(price);
            // Draws the base value between 80% and 120% of the direct price: for 1,000,000 a draw
            // of 0.25 gives 800,000 + 400,000 * 0.25 = 900,000.
            return {player, TruncateToInt64(lowest + (highest - lowest) * Single(Util::GetRandomDouble()))};
        }
    }
    return {};
}

}  // namespace

// Corrects one salary at most per call, and only one that is clearly off the fair value.
void Team::AutoUpdatePlayerSalaries() {
    for (int draw = 0; draw < SALARY_REVIEW_DRAWS && !players.IsEmpty(); ++draw) {
        Player* player = players.GetRandomItem();
        // A club in debt may reset a salary even when the player's would otherwise not be open to
        // change.
        if (!player->CanChangeSalary(false) && Money() >= 0) {
            continue;
        }
        // Rounded down to whole hundreds: 12,345 becomes 12,300.
        const std::int64_t fair = Player::GetFairSalary(player->skill, this, player->MaxSalaryIncrease()) / 100 * 100;
        const float salary = Single(player->Salary());
        // With a fair salary of 10,000, anything from about 9,091 to 11,000 is left alone.
        if (salary / Single(fair) > SALARY_TOLERANCE || salary < Single(fair) / SALARY_TOLERANCE) {
            player->SetSalary(fair);
            return;
        }
    }
}

// Tries the quickest way to money first and the auction last. Direct sales are settled here, while
// a returned lot is only a proposal that the caller has to put up for auction; an empty one means
// there is none.
Team::AuctionLot Team::TrySellPlayers() {
    // A sale here ends the turn, even if the club is still in debt afterwards.
    if (Money() < 0 && SellToBestOffer(this)) {
        return {};
    }
    // Too little money, a random draw or too large a squad is each enough on its own.
    if (MatchDaysOfMoney(this) < RESERVE_IN_SALARY_BILLS || DrawsOneClubIn(SELL_ANYWAY_ODDS) ||
        numPlayersTotal > PLAYERS_PER_TEAM_DESIRED) {
        SellOnTheMarket(this);
    }
    // The balance is read again, so this judges the club as it stands after any sale above.
    if (MatchDaysOfMoney(this) < AUCTION_BELOW_SALARY_BILLS && DrawsOneClubIn(AUCTION_ODDS)) {
        return ChooseAuctionLot(this);
    }
    return {};
}
