/*
 * Plays the hub from the coach's side: raises and sales of players, saving, resigning, and what
 * the title, the player rows and the match panel show. The tests set up the model directly, act
 * through buttons, and compare the model or the shown texts with what should follow. The order
 * matters, because the hub reacts on opening to the state it finds: some changes are made before
 * OpenHub and others on purpose after it. HubMatchPanel pairs its own matches and opens the hub
 * for each.
 */
#include <gmock/gmock.h>

#include "engine/DataManager.h"
#include "platform/Application.h"
#include "screens/matchday/HubFixture.h"
#include "screens/matchday/LiveDay.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/ZubafonOptions.h"
#include "services/util/Texts.h"

namespace {

struct Hub : HubFixture {
    /// The only player whose contract is open, with a waiting buyer and half his fair salary.
    Player* Underpaid() {
        // With everybody else locked, no other player can come forward with a demand.
        for (Player* player : club->players) {
            player->SetLockedFor(5);
        }
        Player* player =
            club->players.FindFirst([](const Player* p) { return p->Position() == PlayerPosition::Midfield; });
        // The division comes first and drops the remainder, so half the salary ends on a whole
        // hundred: 30,500 / 200 is 152, which gives 15,200.
        player->SetSalary(player->Salary() / 200 * 100);
        player->Unlock();
        return player;
    }

    void MakeOffer(Player* player) {
        // The buyer is the day's opponent: Side is given true when the club plays away and then
        // returns the home team.
        Team* buyer = TodaysMatch()->Side(TodaysMatch()->awayTeam == club);
        // Gives the buyer the money for the offer, whatever its bank held before.
        buyer->teamBank.AddMoney(500'000);
        player->SetBestOfferTeam(buyer);
        player->bestOfferValue = 500'000;
    }

    void OpenDetails(const Player* player) {
        // Rows are addressed by their index, which is looked up by name because the list has its
        // own order.
        game.Press("players/" + std::to_string(game.FindRow("players", player->GetName())));
    }
};

TEST_F(Hub, APlayerOfARichClubGetsHisRaise) {
    club->teamBank.AddMoney(50'000'000);
    Player* player = Underpaid();
    const std::int64_t before = player->Salary();
    OpenHub();
    ASSERT_TRUE(game.Shows(player->Name()));
    game.Press("yesButton");
    // Asks for a clear raise without fixing the amount that the game works out.
    EXPECT_GT(player->Salary(), before * 1.4);
    EXPECT_THAT(game.Text("salaries"), testing::HasSubstr(Util::MoneyString(club->players.TotalSalaries())));
}

TEST_F(Hub, APlayerWhoIsRefusedHisRaiseIsSold) {
    club->teamBank.AddMoney(50'000'000);
    Player* player = Underpaid();
    OpenHub();
    MakeOffer(player);
    // Read after the club's bank was filled and before the sale, so that the difference is the
    // offer alone.
    const std::int64_t money = club->Money();
    // Going back is no answer: the player stays unsold, and the question is still there for the
    // press on No.
    game.Back();
    EXPECT_EQ(player->SoldToTeam(), nullptr);
    game.Press("noButton");
    // Once the raise is refused there is no way to cancel; an offer has to be chosen.
    EXPECT_FALSE(game.IsVisible("cancelButton"));
    game.Press("options/0");
    game.Press("okButton");
    EXPECT_NE(player->SoldToTeam(), nullptr);
    EXPECT_EQ(club->Money(), money + 500'000);
}

TEST_F(Hub, TheDetailsFollowASalaryChangeAndASale) {
    OpenHub();
    // Called once the hub is open, so the hub doesn't greet the coach with this player's demand.
    Player* player = Underpaid();
    OpenDetails(player);
    game.PressText("GEN_SALARY");
    const std::int64_t offered = player->Salary() + 20'000;
    // Twenty presses of 1,000 each make up the 20,000 in the offered salary.
    for (int step = 0; step < 20; ++step) {
        game.Press("increase1000");
    }
    game.Press("proposeButton");
    EXPECT_EQ(player->Salary(), offered);
    EXPECT_TRUE(game.Shows(Util::MoneyString(offered)));

    player->Unlock();
    MakeOffer(player);
    // The offer was made in the model while the details were open, so the test goes to the next
    // player and back to have them filled again.
    game.Press("nextButton");
    game.Press("previousButton");
    game.PressText("PLAYER_BEST_OFFER");
    game.Press("options/0");
    game.Press("okButton");
    game.Press("okButton");
    ASSERT_NE(player->SoldToTeam(), nullptr);
    game.PressText("GEN_SALARY");
    EXPECT_TRUE(game.Shows("PLAYER_LOCKED_SOLD"));
}

TEST_F(Hub, TheSaveSuggestionLeavesTheAutomaticSavesCountAlone) {
    ZubafonOptions::instance->autoSave = false;
    // Enough matches for the hub to suggest saving. The suggestion must not start the count again,
    // so the check asks for at least 10 and not for an exact number.
    DataManager::instance->matchesWithoutSaving = 10;
    OpenHub();
    EXPECT_TRUE(game.Shows("SAVE_SUGGESTMSG"));
    EXPECT_GE(DataManager::instance->matchesWithoutSaving, 10);
}

TEST_F(Hub, PausingSavesWhenTheOptionSaysSo) {
    OpenHub();
    // The pass without saving has to come first, because a saved game from the other pass would
    // still be there.
    for (const bool wanted : {false, true}) {
        ZubafonOptions::instance->autoSaveOnPause = wanted;
        Application::instance->SetPaused(true);
        // Ends the pause, so that the next pass pauses a running game again.
        Application::instance->SetPaused(false);
        EXPECT_EQ(DataManager::HasSavedGames(), wanted);
    }
}

TEST_F(Hub, ACoachWhoResignsLeavesHisClubToTheComputer) {
    OpenHub();
    // Fetched before he resigns, because the club can't be asked for him afterwards.
    Coach* coach = club->MyCoach();
    game.Press("seasonButton");
    EXPECT_FALSE(game.IsEnabled("COACH_RESIGN"));
    game.Back();
    // Set while the season's menu is closed; when it opens again, resigning is offered.
    coach->matchesInTeam = 10;
    game.Press("seasonButton");
    game.Press("COACH_RESIGN");
    game.Press("yesButton");
    EXPECT_EQ(coach->MyTeam(), nullptr);
    EXPECT_TRUE(club->teamMatch.prepared);
    EXPECT_FALSE(game.IsOpen("TeamMainView"));
}

TEST_F(Hub, TheTitleNamesTheSeasonAndTheDayAndEveryRowTheBehaviourInBothOrientations) {
    OpenHub();
    EXPECT_EQ(game.Text("overline"), "Season " + std::to_string(DataManager::instance->properties.currentSeasonNumber));
    EXPECT_EQ(game.Text("title"), TodaysMatch()->calEntry.GetTitle());
    EXPECT_FALSE(game.IsVisible("subtitle"));
    EXPECT_EQ(game.Text("version"), DataManager::GetGameVersion());
    for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::LANDSCAPE}) {
        game.Resize(size);
        // The first and the last player stand for the whole list, and their rows are looked up
        // again after each change of size.
        for (const Player* player : {club->players[0], club->players.Last()}) {
            const std::string row = "players/" + std::to_string(game.FindRow("players", player->GetName()));
            EXPECT_THAT(game.Texts(row), testing::Contains(player->BehaviourDesc())) << size.width;
        }
    }
}

struct HubMatchPanel : testing::Test {
    /// The hub of a league match day, with both clubs in the table.
    void OpenLeagueDay() {
        day.WithoutIncidents();
        league = day.PairLeagueDay(club);
        opponent = league->Side(league->awayTeam == club);
        // The numbers cover different wordings: position 2 with 1 point reads "2nd · 1 pt",
        // position 5 with 13 points "5th · 13 pts".
        for (auto [team, position, points] : {std::tuple{club, 2, 1}, {opponent, 5, 13}}) {
            team->CompetitionData(league->competition)->leaguePosition = position;
            team->CompetitionData(league->competition)->points = points;
        }
        Screens().ShowTeamView(club, league);
        game.WaitForView("TeamMainView");
    }

    // The order of these members counts: the career and the day are both made from the game, so it
    // has to come first.
    GameDriver game;
    Team* club = game.PrepareCareer();
    LiveDay day{game};
    Match* league = nullptr;
    Team* opponent = nullptr;
};

TEST_F(HubMatchPanel, ShowsWhereBothClubsPlayHowTheyStandAndTheFirstLegAsTheLineUpDoes) {
    OpenLeagueDay();
    const std::string division = club->MyDivision(league->competition)->GetName();
    EXPECT_THAT(division, testing::StartsWith(club->country->GetName() + " · Division "));
    EXPECT_THAT(game.Texts("opponentButton"),
                testing::IsSupersetOf(std::vector<std::string>{club->country->GetName(), opponent->country->GetName(),
                                                               division, "2nd · 1 pt", "5th · 13 pts"}));
    EXPECT_FALSE(game.IsVisible("firstLeg"));
    // Closes the first hub, so that the wait for the same view below can only be met by the new
    // one.
    game.Find<TeamMainView>()->Close();

    // Beaten 0-9 at home in the first leg, the coach reads the tie as every screen gives it, the home club's goals
    // first. A cup's knockout rounds have no divisions, so neither club's league division shows.
    Team* host = opponent;
    Match* secondLeg = day.PairCupTie(host, club, MatchType::CupSecondLeg);
    club->CompetitionData(secondLeg->competition)->goalsFirstLeg = 0;
    host->CompetitionData(secondLeg->competition)->goalsFirstLeg = 9;
    Screens().ShowTeamView(club, secondLeg);
    game.WaitForView("TeamMainView");
    EXPECT_EQ(game.Text("firstLeg"), "First leg 9 – 0");
    EXPECT_THAT(game.Texts("opponentButton"), testing::Contains(host->country->GetName()));
    EXPECT_THAT(game.Texts("opponentButton"), testing::Not(testing::Contains(testing::HasSubstr("Division"))));
    EXPECT_THAT(game.Texts("opponentButton"), testing::Not(testing::Contains(testing::HasSubstr("pts"))));
    game.Press("matchButton");
    game.WaitForView("SubstitutionsView");
    // The line-up screen must give the tie in the same words and order as the hub did.
    EXPECT_EQ(game.Text("otherScores"), "First leg 9 – 0");
}

}  // namespace
