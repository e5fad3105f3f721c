/*
 * Checks how players change clubs and wages: the limits on buying and selling, valuation and
 * offers, salary talks, sales by computer clubs, auctions and the player search. A sale runs in
 * two stages. Signing books the money and marks the player as sold, and world.TransferPlayers
 * later moves him to the new squad. The tests share the fixture's world, so clubs made earlier in
 * a test can bid in later steps. Appoint with true puts a human in charge, which shuts a club out
 * of the computer's direct sales but lets it bid in auctions.
 */
#include "model/ClubFixture.h"
#include "model/market/Auction.h"

namespace {

constexpr std::int64_t RICH = 500'000'000;

struct Market : ClubFixture {
    /// Computer clubs look for buyers division by division.
    void PutAllInOneDivision() { world.allDivisions.Create()->teams.AddTeams(world.allTeams); }
};

}  // namespace

TEST_F(Market, AClubKeepsEnoughPlayersToFieldASide) {
    struct Case {
        int keepers;
        int fieldPlayers;
        SellPlayer keeper;
        SellPlayer fieldPlayer;
    };
    using enum SellPlayer;
    // Fourteen players are too few to sell anyone, and with fifteen the position decides. A lone
    // keeper has to stay, and so does one of ten field players, while four keepers and eleven
    // field players leave both free to go.
    for (const Case expected : {Case{2, 12, MinTotalPlayers, MinTotalPlayers},
                                {1, 14, MinGoalKeepers, OK},
                                {5, 10, OK, MinFieldPlayers},
                                {4, 11, OK, OK}}) {
        const Team* club = NewClub(0, expected.keepers, expected.fieldPlayers);
        // NewClub lists the keepers first, so the first player is a keeper and the last one a
        // field player.
        EXPECT_EQ(club->CanSellPlayer(club->players[0]), expected.keeper) << expected.keepers;
        EXPECT_EQ(club->CanSellPlayer(club->players.Last()), expected.fieldPlayer) << expected.keepers;
    }
}

TEST_F(Market, ATransferIsBookedAtOnceAndThePlayerMovesAtTheEndOfTheDay) {
    Team* seller = NewClub();
    // The buyer has 49 players, one below the limit of 50, so this single signing fills the squad.
    Team* buyer = NewClub(1'000'000, 2, 47);
    Player* keeper = seller->players[0];
    EXPECT_EQ(buyer->CanBuyPlayer(keeper, 1'000'001), BuyPlayer::Price);

    buyer->SignPlayer(keeper, 400'000);

    EXPECT_EQ(seller->Money(), 400'000);
    EXPECT_EQ(buyer->Money(), 600'000);
    EXPECT_EQ(buyer->teamBank.transactions.Last()->GetDescription(), "Signing of Ana");
    EXPECT_EQ(keeper->MyTeam(), seller);
    EXPECT_EQ(seller->CanSellPlayer(keeper), SellPlayer::Sold);
    // The sold keeper is still in the squad but no longer counts, so the seller's other keeper has
    // become the last one.
    EXPECT_EQ(seller->CanSellPlayer(seller->players[1]), SellPlayer::MinGoalKeepers);
    // 49 players plus the one on his way make 50. After the transfer the same limit is reported as
    // TotalPlayersInSquad, because all 50 are then really there.
    EXPECT_EQ(buyer->CanBuyPlayer(keeper, 0), BuyPlayer::TotalPlayersIncludingAcquisitions);

    world.TransferPlayers();

    EXPECT_EQ(keeper->MyTeam(), buyer);
    EXPECT_EQ(keeper->Salary(), 8600);
    // A player who has just arrived can't be sold on at once.
    EXPECT_EQ(buyer->CanSellPlayer(keeper), SellPlayer::Locked);
    EXPECT_EQ(buyer->CanBuyPlayer(keeper, 0), BuyPlayer::TotalPlayersInSquad);
    ExpectInStep(seller);
    ExpectInStep(buyer);
}

TEST_F(Market, ATransferReadsBackFromItsText) {
    Team* seller = NewClub();
    Team* buyer = NewClub();
    Player* player = seller->players[0];
    // The price is larger than a 32-bit number can hold, so a narrower type anywhere on the way to
    // the text and back would fail the test.
    const std::string text = PlayerTransferEvent(player, seller, buyer, 5'000'000'000, 2030, 700).ToSaveString();

    // The 50 isn't passed in above: the event takes the skill from the player.
    EXPECT_THAT(PlayerTransferEvent(text), testing::FieldsAre(2030, 50, player, seller, buyer, 5'000'000'000, 700));
    // A damaged or short text must still load. The unreadable first field gives no player, the
    // seller is found by the ID in the second, and the absent fields become zero or null.
    EXPECT_THAT(PlayerTransferEvent(fmt::format("x;{0}", seller->ID())),
                testing::FieldsAre(0, 0, nullptr, seller, nullptr, 0, 0));
}

TEST_F(Market, NeedWeighsShortageQualityNationalityAndBehaviour) {
    const Team* club = NewClub(0, 1, 19);
    Player* keeper = NewPlayer(PlayerPosition::Keeper, 72);
    keeper->country = home;
    keeper->behaviour = PlayerBehaviour::Aggressive;

    // The product comes to about 1.174.
    EXPECT_NEAR(club->PlayerNeed(keeper, club->NumPlayersAccountable()),
                std::sqrt(3.0 / 3 * 26 / 22) * 1.2 * 1.5 * 1.2 / 2, 1e-5);
    // 5,850,000 x 1.6 x sqrt(2/20 x 26/21), in thousands.
    EXPECT_EQ(club->PlayerDirectSellPrice(club->players.Last(), 5'850'000), 3'293'000);
}

TEST_F(Market, AnOfferMeetsANearbyAskingPriceAndStaysWithinTheBudget) {
    Team* club = NewClub(RICH, 2, 22);
    const Player* striker = NewPlayer(PlayerPosition::Striker);
    // A need of exactly 1 leaves the fair price unscaled, so the offers below follow from the
    // table alone.
    ASSERT_FLOAT_EQ(club->PlayerNeed(striker, club->NumPlayersAccountable()), 1);
    struct Case {
        std::int64_t spareMoney;
        std::int64_t asked;
        std::int64_t fairPrice;
        std::int64_t offer;
    };
    // An asking price 4,000 above the fair price is met, but one 5,000 above isn't. A fair price
    // above the asking price is offered all the same, less the odd 49. The spare money caps an
    // offer: 60,000 is still bid for a player worth 100,000, while 49,000 is bid when a price was
    // asked and dropped to 0 when none was.
    for (const Case expected : {Case{RICH, 100'000, 96'000, 100'000},
                                {RICH, 100'000, 95'000, 95'000},
                                {RICH, 100'000, 130'049, 130'000},
                                {60'000, 0, 100'000, 60'000},
                                {49'000, 0, 100'000, 0},
                                {49'000, 100'000, 100'000, 49'000},
                                {-RICH, 100, 100'000, 0}}) {
        // Sets the balance to the spare money plus the reserve, which is three times the wage bill
        // with the new player's 500 included. What the club can spend is then exactly spareMoney.
        club->teamBank.AddMoney(expected.spareMoney + 3 * (club->GetTotalSalaries() + 500) - club->Money());
        EXPECT_EQ(club->GetOfferForPlayer(striker, expected.asked, 500, expected.fairPrice), expected.offer);
    }
}

TEST_F(Market, APlayerSignsForNineTenthsOfHisDemand) {
    Team* club = NewClub();
    Player* player = club->players[0];
    std::int64_t demand = 0;

    // Demand is an output: the call fills it in even when the player refuses. Nine tenths of
    // 10,100 is 9,090, so 9,000 is too little and 9,100 is enough.
    EXPECT_FALSE(player->AcceptsNewSalary(9000, demand));
    EXPECT_EQ(demand, 10'100);
    EXPECT_TRUE(player->CanChangeSalary(true));

    EXPECT_TRUE(player->AcceptsNewSalary(9100, demand));
    // A refusal left the salary open to change, but an agreement closes it.
    EXPECT_FALSE(player->CanChangeSalary(false));
    ExpectInStep(club);
}

TEST_F(Market, TheComputerCorrectsOneSalaryAtATimeAndByAFifthAtMost) {
    Team* club = NewClub(RICH);
    club->UpdateMoneyRatio();
    const std::int64_t before = club->GetTotalSalaries();

    club->AutoUpdatePlayerSalaries();

    // The whole bill grows by a single raise of 2,200. If all twenty players got it, the
    // difference would be 44,000.
    EXPECT_EQ(club->GetTotalSalaries() - before, 10'800 - 8600);
    ExpectInStep(club);
}

TEST_F(Market, AClubInDebtSellsToTheBestOfferButNeverToAHuman) {
    Team* debtor = NewClub(-1000);
    Appoint(NewClub(RICH), true);
    PutAllInOneDivision();
    debtor->TrySellPlayers();
    // The one club with money is run by a human, so no sale may happen.
    EXPECT_TRUE(world.tradedPlayers.IsEmpty());

    Team* buyer = NewClub(RICH);
    // The offers were already worked out in the first attempt. Without clearing the flag the
    // second one would reuse them and miss the new buyer.
    debtor->teamMatch.playerOffersComputed = false;
    debtor->TrySellPlayers();

    ASSERT_EQ(world.tradedPlayers.Count(), 1);
    Player* sold = world.tradedPlayers[0];
    EXPECT_EQ(sold->Position(), PlayerPosition::Keeper);
    EXPECT_EQ(sold->SoldToTeam(), buyer);
    EXPECT_EQ(debtor->Money(), sold->bestOfferValue - 1000);

    world.TransferPlayers();
    sold->CheckBestOffer();
    EXPECT_EQ(sold->BestOfferTeam(), nullptr) << "his new club must not bid for him";
}

TEST_F(Market, AnOfferLapsesWhenAHumanTakesOverTheBidder) {
    Team* debtor = NewClub(-1000);
    Team* bidder = NewClub(RICH);
    PutAllInOneDivision();
    debtor->ComputePlayerOffers();
    ASSERT_EQ(debtor->players[0]->BestOfferTeam(), bidder);

    // The offer was stored while the computer still ran the bidder. The sale has to check the club
    // again, or it would spend a human's money without asking.
    Appoint(bidder, true);
    debtor->TrySellPlayers();

    EXPECT_EQ(bidder->Money(), RICH);
}

TEST_F(Market, AnOversizedSquadShedsOnePlayerToAnotherClub) {
    // The seller is rich, so it is the 48 players and not a debt that prompt the sale. The buyer
    // has fourteen keepers and nobody else, so it needs field players.
    Team* seller = NewClub(RICH, 2, 46);
    seller->UpdateMoneyRatio();
    Team* buyer = NewClub(RICH, 14, 0);
    PutAllInOneDivision();

    seller->TrySellPlayers();

    ASSERT_EQ(world.tradedPlayers.Count(), 1);
    EXPECT_EQ(world.tradedPlayers[0]->Position(), PlayerPosition::Midfield);
    EXPECT_EQ(world.tradedPlayers[0]->SoldToTeam(), buyer);
}

TEST_F(Market, APoorClubHoldsAuctionsOnlyWhenAHumanCanBid) {
    Team* seller = NewClub(800'000);
    while (world.allTeams.Count() < 20) {
        NewClub(RICH, 0, 0);
    }
    // Tries a sale on 200 days and gives the price of each auction as a percentage of the player's
    // direct price. A null player means that no auction was held that day.
    const auto lots = [seller] {
        std::vector<std::int64_t> prices;
        for (int day = 0; day < 200; ++day) {
            if (const auto [player, price] = seller->TrySellPlayers(); player != nullptr) {
                prices.push_back(price * 100 / seller->PlayerDirectSellPrice(player, player->FairPrice()));
            }
        }
        return prices;
    };
    EXPECT_THAT(lots(), testing::IsEmpty());

    Appoint(world.allTeams.Last(), true);
    // One auction in 200 tries is enough, but every price must lie between 80 and 120 per cent.
    // The division cuts off fractions, so 120.9 would still pass as 120.
    EXPECT_THAT(lots(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                       testing::Each(testing::AllOf(testing::Ge(80), testing::Le(120)))));
}

TEST_F(Market, AnAuctionGoesToTheHighestBidOrLocksThePlayer) {
    Team* seller = NewClub(RICH);
    Team* human = NewClub(RICH);
    Appoint(human, true);
    NewClub(RICH);
    Player* player = seller->players[0];

    // The price is twice what any club owns, so nobody can bid, and a failed auction locks the
    // player.
    Auction tooDear(player, 2 * RICH, false);
    EXPECT_EQ(tooDear.NextHumanBidder(), nullptr);
    EXPECT_FALSE(tooDear.Finish());
    EXPECT_EQ(player->LockedFor(), 1);

    Auction auction(player, 100, true);
    EXPECT_EQ(auction.NextHumanBidder(), human);
    // A human is asked once per auction, and null then tells the caller that nobody is left to
    // ask.
    EXPECT_EQ(auction.NextHumanBidder(), nullptr);
    const std::int64_t computerBid = auction.BestOfferValue();
    // An equal bid doesn't replace the leading one. It takes at least 1 more, as the next bid
    // shows.
    auction.Bid(human, computerBid);
    EXPECT_EQ(auction.BestOfferTeam(), world.allTeams.Last());
    auction.Bid(human, computerBid + 1);
    EXPECT_TRUE(auction.Finish());
    EXPECT_EQ(player->SoldToTeam(), human);
    EXPECT_EQ(seller->Money(), RICH + computerBid + 1);
}

TEST_F(Market, TheSearchOffersOnlyWhatComputerClubsWouldSell) {
    Team* mine = NewClub();
    Team* rival = NewClub();
    Appoint(rival, true);
    const ListOfPlayers& squad = NewClub()->players;
    // This has to come before the changes below, because it would overwrite the prices set by hand
    // for two of the players.
    std::ranges::for_each(world.allTeams, &Team::UpdateDirectSellPrices);
    // From here each player gets one trait of his own, so a filter that works finds him alone. The
    // locked player and the one with a price of 0 must never turn up.
    squad[2]->SetName("Émile");
    squad[3]->isStar = true;
    squad[4]->country = home;
    squad[5]->directSellPrice = 100'000;
    squad[6]->skill = 70;
    squad[7]->SetLockedFor(1);
    squad[8]->directSellPrice = 0;
    const auto search = [&](const PlayerSearchOptions& options, int maxSize = 50) {
        const ListOfPlayers found = world.allPlayers.GetPlayersBySearch(options, mine, maxSize);
        return std::vector(found.begin(), found.end());
    };
    using testing::ElementsAre;

    // Of the three squads, the searching club's own and the human rival's are left out. The
    // remaining twenty players less the locked one and the one without a price make 18.
    EXPECT_EQ(search({}).size(), 18U);
    EXPECT_THAT(search({}, 1), ElementsAre(squad[0]));
    EXPECT_THAT(search({.filterByPosition = true}), ElementsAre(squad[0], squad[1]));
    // The match ignores case for accented letters too and accepts part of a name.
    EXPECT_THAT(search({.playerName = "éMI"}), ElementsAre(squad[2]));
    EXPECT_THAT(search({.starPlayer = true}), ElementsAre(squad[3]));
    EXPECT_THAT(search({.filterByNationality = true}), ElementsAre(squad[4]));
    EXPECT_THAT(search({.priceIntervalIndex = 1}), ElementsAre(squad[5]));
    EXPECT_THAT(search({.minSkill = 70}), ElementsAre(squad[6]));

    // Sorting works on a copy, because squad refers to the club's own list.
    ListOfPlayers sorted = squad;
    sorted.SortByPlayerSearchOptions(
        {PlayerSearchOptions::SortField::Star, PlayerSearchOptions::SortOrder::Descending});
    EXPECT_EQ(sorted[0], squad[3]);
}
