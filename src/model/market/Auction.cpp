/*
 * Walks a shuffled list of clubs, keeping its place and the best bid between calls, so that the
 * sale can pause for each human club.
 */
#include "model/market/Auction.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/World.h"

Auction::Auction(Player* offered, std::int64_t baseValue, bool forced)
    : player(offered), playerBaseValue(baseValue), forcedSell(forced), bidders(World::instance->allTeams) {
    bidders.Shuffle();
}

std::int64_t Auction::MaxBaseValue(const Player* offered) {
    constexpr int FAIR_PRICES = 2;
    return FAIR_PRICES * offered->FairPrice();
}

Team* Auction::NextHumanBidder() {
    while (Team* club = bidders.At(nextBidder)) {
        // Moving on before the club is looked at lets the next call resume behind a human club
        // that was returned.
        ++nextBidder;
        if (club == player->MyTeam() || club->CanBuyPlayer(player, playerBaseValue) != BuyPlayer::OK) {
            continue;
        }
        if (club->HasPresentCoach(SimulationFlag::TeamManagement)) {
            return club;
        }
        Bid(club, club->GetOfferForPlayer(player, playerBaseValue, player->MyFairSalary(), player->FairPrice()));
    }
    return nullptr;
}

void Auction::Bid(Team* bidder, std::int64_t value) {
    // An equal bid does not replace the earlier one, so the shuffled order settles ties. With no
    // bid yet the best is 0, so a bid of 0 never counts.
    if (value >= playerBaseValue && value > bestOfferValue) {
        bestOfferTeam = bidder;
        bestOfferValue = value;
    }
}

bool Auction::Finish() {
    if (bestOfferTeam != nullptr) {
        bestOfferTeam->SignPlayer(player, bestOfferValue);
    } else if (!forcedSell) {
        player->SetLockedFor(1);
    }
    return bestOfferTeam != nullptr;
}
