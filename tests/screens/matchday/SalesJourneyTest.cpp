/*
 * Follows a sale from the hub through the market screens, once forced by debt and once refused.
 * MakeOffer writes a rival's bid straight into the player, the test then presses its way to the
 * auction, and the model shows whether he was sold. In the forced sale debt and offer must stand
 * before OpenHub, since the hub leads to the sale.
 */
#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "screens/matchday/HubFixture.h"
#include "services/LanguageController.h"

namespace {

/// Sales that the hub asks of its coach, and the market screens they lead to.
struct SalesJourney : HubFixture {
    /// A rival who can pay a good price for the player.
    void MakeOffer(Player* player) {
        Team* buyer = TodaysMatch()->Side(TodaysMatch()->awayTeam == club);
        // The money comes first, so that the buyer can cover the 500,000 he offers.
        buyer->teamBank.AddMoney(5'000'000);
        player->SetBestOfferTeam(buyer);
        player->bestOfferValue = 500'000;
    }

    int RowOf(const Player* player) { return game.FindRow("players", player->GetName()); }

    /// A forced auction starts at once; its end waits for OK.
    void SitThroughAuction() {
        game.WaitForView("AuctionView");
        game.WaitUntil([this] { return game.IsVisible("information"); }, "the end of the auction");
        game.Press("okButton");
    }

    Journey player{game};
};

TEST_F(SalesJourney, ADebtForcesASaleWhichMayGoToAuction) {
    // Leaves exactly 100,000 of debt whatever the club had: with 300,000 it takes away 400,000.
    club->teamBank.AddMoney(-club->Money() - 100'000);
    Player* sold = club->players[3];
    MakeOffer(sold);
    OpenHub();
    ASSERT_TRUE(game.Shows(club->Name())) << game.Text();
    game.Press("okButton");
    game.WaitForView("PlayerSellView");
    // Back must not get the coach out of the sale while the debt stands.
    game.Back();
    ASSERT_EQ(game.TopView(), "PlayerSellView");

    game.Press("players/" + std::to_string(RowOf(sold)));
    game.Press("options/1");
    game.Press("okButton");
    SitThroughAuction();
    EXPECT_EQ(game.TopView(), "PlayerSellView");
    EXPECT_NE(sold->SoldToTeam(), nullptr);
    game.Back();
    player.ProceedToHub();
    player.PlayMatchDay();
    EXPECT_EQ(club->teamSeason.matchesPlayed, 1);
}

TEST_F(SalesJourney, APlayerWhoCanNoLongerBeSoldIsNotSentToAuction) {
    OpenHub();
    Player* offered = club->players[3];
    MakeOffer(offered);
    game.Press("players/" + std::to_string(RowOf(offered)));
    game.PressText("PLAYER_BEST_OFFER");
    // Locked only after the offer is open, so the auction can still be chosen and the refusal has
    // to come when it is confirmed.
    offered->SetLockedFor(5);
    game.Press("options/1");
    game.Press("okButton");
    EXPECT_FALSE(game.IsOpen("AuctionView"));
    EXPECT_EQ(game.Toast(), Translate("FINANCE_CANNOT_SELL"));
    EXPECT_EQ(offered->MyTeam(), club);
}

}  // namespace
