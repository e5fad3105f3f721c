/*
 * Leads the selling list and both sides of an auction through their states, with a Shoot at each.
 * The auctions run as routines, so the test can press their buttons while they wait.
 */
#include "driver/Tour.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "ui/ScreenController.h"

namespace {

TEST_F(Tour, MarketSelling) {
    Team* club = game.PrepareCareer();
    // Sorted before the indices are used, so that the injured and the locked player stand in fixed
    // rows.
    club->players.SortByPosition();
    club->ComputePlayerOffers();
    club->players[3]->SetInjured(4);
    club->players[5]->SetLockedFor(6);
    Screens().ShowPlayerSellView(club, true, {});
    Shoot("inDebt");
}

TEST_F(Tour, MarketAuction) {
    Team* club = game.PrepareCareer();
    RoutineOwner routines;
    routines.Start(Screens().ShowAuctionView(club->players[4], 0, true, false, {}));
    Shoot("selling");
    // Asking twice the fair price is meant to leave the player unsold.
    game.Slide("amountSlider", 2.0 * static_cast<double>(club->players[4]->FairPrice()));
    game.Press("okButton");
    Shoot("unsold");
    game.Press("okButton");

    Player* offered = World::instance->allTeams[0]->players[7];
    offered->SetInjured(3);
    routines.Start(Screens().ShowAuctionView(offered, 100'000, false, false, {}));
    Shoot("bidding");
    game.Press("cancelButton");
    Shoot("sold");
}

}  // namespace
