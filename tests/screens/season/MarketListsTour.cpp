/*
 * Leads the player search, the squad lists and the transfer list through their states, with a
 * Shoot at each. The search and squad tours start from PricedCareer, because the lists show
 * selling prices that have to be set first. Injuries, suspensions, a signing, long names and
 * made-up transfers are written straight into the world before the view that should show them is
 * opened or searched again.
 */
#include "driver/Tour.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "ui/ScreenController.h"

namespace {

void SetMoney(Team* club, std::int64_t money) {
    club->teamBank.AddMoney(money - club->Money());
}

/// A career whose clubs have all set their prices, as they do before their first match.
Team* PricedCareer(GameDriver& game) {
    Team* club = game.PrepareCareer();
    for (Team* team : World::instance->allTeams) {
        team->UpdateDirectSellPrices();
    }
    return club;
}

TEST_F(Tour, MarketSearch) {
    Team* club = PricedCareer(game);
    Screens().ShowPlayerBuyView(club->MyCoach(), {});
    Shoot("form");
    game.Press("searchButton");
    Shoot("results");
    // Without enough money the press below would bring a refusal and not the question to confirm.
    SetMoney(club, 900'000'000);
    game.Press("players/0");
    ShootAs("PlayerBuyView-confirm");
    game.Press("moreInfoButton");
    game.WaitForView("PlayerDetailsView");
    // Returns to the purchase question, which is still open and is then declined.
    game.Back();
    game.Press("noButton");
    game.Press("newSearchButton");
    game.Type("nameInput", "Nobody at all");
    game.Press("searchButton");
    ShootAs("PlayerBuyView-empty");

    // The longest names, and long careers.
    for (Team* team : World::instance->allTeams) {
        team->SetShortName("Manchester City");
        for (Player* player : team->players) {
            player->SetName("Maximiliano Hernández Gutiérre");
            player->history = {.goalsScored = 412, .redCards = 17, .injuries = 23, .matchesPlayed = 1045};
        }
    }
    // Closes the message of the empty search. The names were changed beneath it, so the next
    // search is the first to list them.
    game.Press("okButton");
    // The old name filter would again find nobody.
    game.Type("nameInput", "");
    game.Press("searchButton");
    Shoot("long");
}

TEST_F(Tour, MarketSquads) {
    Team* club = PricedCareer(game);
    Screens().ShowPlayerListView(club, club, nullptr, false, {});
    Shoot("own");
    game.Back();

    Team* seller = World::instance->allTeams.FindFirst([club](const Team* team) { return team != club; });
    // Sorting first fixes which players the indices below pick, and spreads the special cases over
    // separate rows.
    seller->players.SortByPosition();
    seller->players[2]->SetInjured(5);
    seller->players[4]->SetSuspended(2);
    // Signed at his asking price, so the list also holds a player who is already sold.
    club->SignPlayer(seller->players[6], seller->players[6]->directSellPrice);
    Screens().ShowPlayerListView(seller, club, seller->players[seller->players.Count() - 1], false, {});
    Shoot("forSale");
    game.Back();

    Screens().ShowPlayerListView(seller, nullptr, nullptr, true, {});
    Shoot("invitation");
}

TEST_F(Tour, MarketTransfers) {
    game.PrepareCareer();
    auto& transfers = World::instance->properties.playerTransferEventList;
    transfers.Clear();
    Screens().ShowPlayerMarketView();
    Shoot("empty");
    game.Back();

    const ListOfTeams& teams = World::instance->allTeams;
    for (int i = 0; i < 12; ++i) {
        Team* from = teams[i % teams.Count()];
        Team* to = teams[(i + 3) % teams.Count()];
        // Prices rise by 150'000 a row, from 150'000 to 1'800'000, and the buyer is three clubs
        // further on, wrapping at the end of the list. Row i takes the seller's player i, so a
        // squad of at least twelve may be needed.
        transfers.Add({from->players[i], from, to, 150'000LL * (i + 1), 1, 20'000});
    }
    // One whose player and selling club a loaded career could not find again.
    PlayerTransferEvent lost(teams[1]->players[0], teams[1], teams[0], 90'000, 1, 10'000);
    // The entry is built complete and then loses its player and selling club; the buying club
    // stays, so the row still has something to show.
    lost.player = nullptr;
    lost.fromTeam = nullptr;
    transfers.Add(lost);
    Screens().ShowPlayerMarketView();
    Shoot();
}

}  // namespace
