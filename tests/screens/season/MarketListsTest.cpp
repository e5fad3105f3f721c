/*
 * Tests buying players through the search form and through a club's squad list. The tests share
 * DearestOnSale, which sets the selling prices of the clubs as it looks for a player, so it runs
 * before a market view is opened. A purchase first marks the player as sold to the buyer, and he
 * changes clubs once the match day has been played. The parameterised MarketSquad runs the same
 * squad list against a seller with a computer coach and one with a human coach.
 */
#include "driver/Journey.h"
#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

namespace {

void SetMoney(Team* club, std::int64_t money) {
    // AddMoney takes a change, not a balance, so the difference is booked: going from 2'000'000 to
    // 500'000 adds -1'500'000.
    club->teamBank.AddMoney(money - club->Money());
}

/// The computer club's player whose name no other player's contains, on sale at the highest price.
Player* DearestOnSale(const Team* buyer) {
    Player* dearest = nullptr;
    for (Team* team : World::instance->allTeams) {
        // Sets the prices of each club, the buyer's included. Some tests call this function for
        // that effect alone and ignore the player it returns.
        team->UpdateDirectSellPrices();
        for (Player* player : team->players) {
            // The strict comparison keeps the first of several equally priced players, and the
            // result stays null when no other club sells anybody.
            if (team != buyer && team->SellsToHumanCoach(player) &&
                (!dearest || player->directSellPrice > dearest->directSellPrice)) {
                dearest = player;
            }
        }
    }
    return dearest;
}

TEST(MarketLists, ACoachFindsAPlayerIsRefusedHimWhileTooPoorThenBuysHimAndHasHimAfterTheDay) {
    GameDriver game;
    Journey coach(game);
    Team* club = game.StartCareer();
    coach.ProceedToHub();
    Player* wanted = DearestOnSale(club);
    const std::int64_t price = wanted->directSellPrice;

    coach.ChooseFromHubMenu("financeButton", "TEAM_FINANCEPLAYERBUYBUTTON");
    game.WaitForView("PlayerBuyView");
    game.Type("nameInput", wanted->Name());
    game.Slide("minSkillSlider", wanted->skill);
    // The two sliders may not cross. For a skill of 80, setting the maximum to 79 drags the
    // minimum down to 79; raising the maximum again then searches from 79 to 80.
    game.Slide("maxSkillSlider", wanted->skill - 1);
    EXPECT_EQ(game.Property("minSkillSlider", "value"), std::to_string(wanted->skill - 1));
    game.Slide("maxSkillSlider", wanted->skill);
    game.Press("searchButton");
    const int row = game.FindRow("players", wanted->GetName());
    ASSERT_GE(row, 0);
    EXPECT_EQ(game.RowField("players", row, "price"), Util::MoneyString(price));

    // One short of the price, the closest balance that must still be refused.
    SetMoney(club, price - 1);
    game.Press("players/" + std::to_string(row));
    EXPECT_TRUE(game.Shows(BuyPlayerText(BuyPlayer::Price)));
    game.Press("okButton");
    EXPECT_EQ(wanted->SoldToTeam(), nullptr);

    SetMoney(club, price + 1'000'000);
    game.Press("players/" + std::to_string(row));
    game.Press("yesButton");
    // The deal is agreed but not carried out: SoldToTeam names the buyer now, and MyTeam follows
    // after the match day below.
    EXPECT_EQ(wanted->SoldToTeam(), club);
    EXPECT_EQ(club->Money(), 1'000'000);
    game.Press("okButton");  // The search again, which no longer finds him.
    // The repeated search may find nobody, which raises a message, or may still list others who
    // fit, so the popup is closed only if it is there.
    if (game.TopView() == "DialogPopUpView") {
        game.Press("okButton");
    }
    EXPECT_EQ(game.FindRow("players", wanted->GetName()), -1);
    EXPECT_TRUE(game.Shows(Util::MoneyString(1'000'000)));

    game.Back();
    game.WaitForView("TeamMainView");
    coach.PlayMatchDay();
    EXPECT_EQ(wanted->MyTeam(), club);
    // This is the squad list in the hub, which uses the same list name as the search results.
    EXPECT_GE(game.FindRow("players", wanted->GetName()), 0);
}

TEST(MarketLists, TheSearchFormKeepsItsChoicesAndTheSortFieldGoesRound) {
    GameDriver game;
    Team* club = game.PrepareCareer();
    DearestOnSale(club);
    Screens().ShowPlayerBuyView(club->MyCoach(), {});
    game.Press("positionButton");
    // The positions start at row 1, hence the shift of the enum index.
    game.Press("rows/" + std::to_string(1 + EnumIndex(PlayerPosition::Striker)) + "/Striker");
    game.Press("backButton");
    EXPECT_TRUE(game.Shows(Player::GetPositionDesc(PlayerPosition::Striker)));
    game.Press("searchButton");
    const int found = game.RowCount("players");
    ASSERT_GT(found, 0);
    EXPECT_LE(found, PLAYERSEARCH_SIZE_MAX);
    for (int i = 0; i < found; ++i) {
        EXPECT_EQ(game.RowField("players", i, "position"), Player::GetPositionCode(PlayerPosition::Striker));
    }

    const std::string firstField = game.Text("sortFieldButton");
    // Eight taps must make up whole rounds of the sort fields, so this number depends on how many
    // fields there are.
    for (int tap = 0; tap < 8; ++tap) {
        game.Press("sortFieldButton");
    }
    EXPECT_EQ(game.Text("sortFieldButton"), firstField);
    game.Press("sortOrderButton");
    EXPECT_EQ(club->MyCoach()->searchOptions->sortCriteria.sortOrder, PlayerSearchOptions::SortOrder::Descending);
    // The rows hold prices as text, so their lengths are compared and not the amounts; equal
    // lengths pass too.
    EXPECT_GE(game.RowField("players", 0, "price").size(), game.RowField("players", found - 1, "price").size());

    game.Back();
    Screens().ShowPlayerBuyView(club->MyCoach(), {});
    EXPECT_TRUE(game.IsVisible("searchButton"));
    EXPECT_TRUE(game.Shows(Player::GetPositionDesc(PlayerPosition::Striker)));

    // What the coach types or sets without searching is forgotten when he leaves; a search keeps it.
    const PlayerSearchOptions& kept = *club->MyCoach()->searchOptions;
    // The toggles flip with each press, so this must run on a form where they are off. The checks
    // between the two runs confirm that reopening the view has reset the star toggle.
    const auto fillIn = [&game] {
        game.Type("nameInput", "Nobody at all");
        game.Press("starToggle");
        game.Press("nationalityToggle");
        game.Slide("minSkillSlider", 80);
        game.Slide("maxSkillSlider", 90);
    };
    fillIn();
    EXPECT_EQ(kept.playerName, "");
    game.Back();
    Screens().ShowPlayerBuyView(club->MyCoach(), {});
    EXPECT_EQ(game.Property("nameInput", "text"), "");
    EXPECT_EQ(game.Property("starToggle", "checked"), "false");
    EXPECT_EQ(game.Property("minSkillSlider", "value"), std::to_string(PLAYER_SKILL_MIN));
    fillIn();
    game.Press("searchButton");
    // Nobody has this name, so the search ends in a message that has to be closed.
    game.Press("okButton");
    EXPECT_EQ(kept.playerName, "Nobody at all");
    EXPECT_TRUE(kept.starPlayer && kept.filterByNationality);
    EXPECT_EQ(std::pair(kept.minSkill, kept.maxSkill), std::pair(80, 90));
}

TEST(MarketLists, InPortraitAFoundPlayerStillShowsHisBehaviourAndCareer) {
    GameDriver game;
    Team* club = game.PrepareCareer();
    Player* wanted = DearestOnSale(club);
    wanted->history = {.goalsScored = 212, .redCards = 7, .injuries = 3, .matchesPlayed = 1045};
    game.Resize(GameDriver::PORTRAIT);
    Screens().ShowPlayerBuyView(club->MyCoach(), {});
    game.Type("nameInput", wanted->Name());
    game.Press("searchButton");
    const std::string row = "players/" + std::to_string(game.FindRow("players", wanted->GetName()));
    EXPECT_EQ(game.Text(row + "/behaviour"), wanted->BehaviourDesc());
    // The row gives goals, matches, red cards and injuries, which is not the order of the
    // initialiser above.
    EXPECT_EQ(game.Texts(row + "/career"), (std::vector<std::string>{"212", "1045", "7", "3"}));
    EXPECT_TRUE(game.Shows(wanted->MyTeam()->ShortName()));

    wanted->history = {};
    // The form keeps the typed name, so the same search brings the player back to the same row and
    // the path stays valid.
    game.Press("newSearchButton");
    game.Press("searchButton");
    EXPECT_TRUE(game.Texts(row + "/career").empty());
}

// One seller to test: whether a human coaches the club, and whether its players should then be on
// offer. The name becomes part of the test's name.
struct SquadCase {
    const char* name;
    bool sellerHasHumanCoach;
    bool offered;
};

class MarketSquad : public testing::TestWithParam<SquadCase> {};

TEST_P(MarketSquad, OffersOnlyWhatAComputerClubSells) {
    GameDriver game;
    const bool human = GetParam().sellerHasHumanCoach;
    // A second human coach is needed for a human club other than the buyer's to exist.
    Team* club = game.PrepareCareer({.humanCoaches = human ? std::vector<std::string>{"Ana Ribeiro", "Rui Costa"}
                                                           : std::vector<std::string>{"Ana Ribeiro"}});
    Team* seller = World::instance->allTeams.FindFirst(
        [&](const Team* team) { return team != club && team->HasPresentCoach(SimulationFlag::Other) == human; });
    ASSERT_NE(seller, nullptr);
    DearestOnSale(club);
    // Enough money that a refusal can only come from the seller and not from the price.
    SetMoney(club, 900'000'000);
    Screens().ShowPlayerListView(seller, club, nullptr, false, {});

    Player* wanted = seller->players.FindFirst([seller](const Player* p) { return seller->IsPlayerForSale(p); });
    // A player in the same position, because selling one may change whether the club still parts
    // with the other.
    Player* teammate =
        seller->players.FindFirst([&](const Player* p) { return p != wanted && p->Position() == wanted->Position(); });
    const std::string path = "players/" + std::to_string(game.FindRow("players", wanted->GetName()));
    EXPECT_EQ(game.Property(path + "/price", "text"),
              GetParam().offered ? Util::MoneyString(wanted->directSellPrice) : Translate("PLAYERBUY_NOTFORSALE"));

    game.Press(path);
    // A club with a human coach sells nothing here: the press opens no question and the player
    // stays unsold.
    if (!GetParam().offered) {
        EXPECT_EQ(game.TopView(), "PlayerListView");
        EXPECT_EQ(wanted->SoldToTeam(), nullptr);
        return;
    }
    // His details give as market value what the list asks, not the best offer, which no other club's player has.
    game.Press("moreInfoButton");
    game.WaitForView("PlayerDetailsView");
    const int valueRow = game.FindRow("rows", Translate("PLAYER_MARKET_VALUE"));
    ASSERT_GE(valueRow, 0);
    EXPECT_EQ(wanted->bestOfferValue, 0);
    EXPECT_EQ(game.RowField("rows", valueRow, "text"), Util::MoneyString(wanted->directSellPrice));
    // The purchase question has waited beneath the details and is answered next.
    game.Back();
    game.Press("yesButton");
    EXPECT_EQ(wanted->SoldToTeam(), club);
    game.Press("okButton");
    EXPECT_EQ(game.Property(path + "/price", "text"), SellPlayerAbbreviation(SellPlayer::Sold));
    const std::string teammatePath = "players/" + std::to_string(game.FindRow("players", teammate->GetName()));
    // The expectation is worked out after the sale from the club's current rule, as the teammate
    // may have gone off the market.
    EXPECT_EQ(game.Property(teammatePath + "/price", "text"),
              teammate->directSellPrice > 0 && seller->IsPlayerForSale(teammate)
                  ? Util::MoneyString(teammate->directSellPrice)
                  : Translate("PLAYERBUY_NOTFORSALE"));
}

TEST(MarketLists, TheStandingsOfAnInvitingClubBuyForNobody) {
    GameDriver game;
    Team* club = game.PrepareCareer();
    Team* inviting = World::instance->allTeams.FindFirst([club](const Team* team) { return team != club; });
    DearestOnSale(club);
    // Opened without a buying club. The squad reached through the standings must not gain one,
    // which the missing buying line at the end confirms.
    Screens().ShowPlayerListView(inviting, nullptr, nullptr, true, {});
    game.Press("standingsButton");
    game.WaitForView("StandingsView");
    game.PassSeconds(1);
    game.Press("standings/" + std::to_string(game.FindRow("standings", inviting->ShortName())));
    game.WaitForView("PlayerListView");
    EXPECT_TRUE(game.Shows(Translate("PLAYERLIST_SQUAD", inviting->players.Count())));
    EXPECT_FALSE(
        game.Shows(Translate("PLAYERLIST_BUYING_FOR", inviting->Name(), Util::MoneyString(inviting->Money()))));
}

// The generator names the tests after their case, so the names must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, MarketSquad,
                         testing::Values(SquadCase{"ComputerClub", false, true}, SquadCase{"HumanClub", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
