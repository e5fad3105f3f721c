#pragma once

#include <cstdint>

#include "model/club/ListOfTeams.h"

class Player;

/// The sale of one player to the highest bidder. Every club is asked once, in random order: computer clubs answer at
/// once, and the auction stops at each human club for the screen to ask its coach.
///
///     while (Team* bidder = auction.NextHumanBidder()) { ...; auction.Bid(bidder, amount); }
///     auction.Finish();
class Auction {
public:
    /// `forced`: the seller had no choice, so a player nobody wants is not locked afterwards.
    Auction(Player* offered, std::int64_t baseValue, bool forced);

    /// The most a human seller may ask.
    static std::int64_t MaxBaseValue(const Player* offered);

    /// Takes the bids of computer clubs up to the next human club that can pay the base value; null at the end.
    Team* NextHumanBidder();
    /// Counts when it reaches the base value and beats the best bid so far.
    void Bid(Team* bidder, std::int64_t value);
    /// Sells to the best bidder, if there is one, and answers whether there was.
    bool Finish();

    Team* BestOfferTeam() const { return bestOfferTeam; }
    std::int64_t BestOfferValue() const { return bestOfferValue; }

private:
    Player* player;
    std::int64_t playerBaseValue;
    bool forcedSell;
    ListOfTeams bidders;
    int nextBidder = 0;
    Team* bestOfferTeam = nullptr;
    std::int64_t bestOfferValue = 0;
};
