#include <algorithm>

#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "driver/Items.h"
#include "engine/DataManager.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "screens/matchday/HubFixture.h"
#include "screens/season/FastForward.h"
#include "ui/ScreenController.h"

namespace {

struct SeasonScreens : testing::Test {
    GameDriver game;
    RoutineOwner routines;
};

TEST_F(SeasonScreens, AListOfAWholeCompetitionNamesTheClubsOfAllItsGroups) {
    Team* club = game.PrepareCareer();
    FastForward(game, 0, 8);
    // A competition played in groups whose scorers make one list, as a cup with a group stage has.
    Competition* league = club->FindCompetition(CompetitionType::NationalLeague);
    league->configuration.strikersCriteria = CompetitionStrikersCriteria::Global;
    DataManager::instance->UpdateStrikers(true, false, false);
    const Player* best = league->strikers.At(0);
    ASSERT_NE(best, nullptr);
    ASSERT_NE(best->MyTeam()->MyDivision(league), nullptr);

    routines.Start(Screens().ShowBestStrikersView(league, 0));
    EXPECT_EQ(game.Text("strikers/0"), fmt::format("{0} | {1} | {2}", best->GetName(), best->MyTeam()->ShortName(),
                                                   best->playerSeason.GetGoals(league)));
}

TEST_F(SeasonScreens, AnInvitationAsksYesNoOrTeamAndWaitsBeneathTheSquadForItsAnswer) {
    Team* club = game.PrepareCareer();
    Team* inviting = World::instance->allTeams.FindFirst([club](const Team* team) { return team != club; });
    bool accepted = false;
    const RoutineHandle asking = routines.Start([&]() -> Routine {
        accepted = co_await Screens().ShowCoachEventView(CoachEventType::Invited, club->MyCoach(), inviting);
    });
    game.WaitForView("MsgDlgImgView");
    std::vector<GameDriver::Control> buttons = game.Controls();
    std::ranges::sort(buttons, {}, [](const GameDriver::Control& button) { return std::pair(button.y, button.x); });
    std::vector<std::string> order;
    for (const GameDriver::Control& button : buttons) {
        order.push_back(button.text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Yes", "No", "Squad"}));

    game.Press("ButtonCustom1");
    EXPECT_EQ(game.Text("title"), inviting->Name());
    game.Back();
    EXPECT_TRUE(asking.IsRunning());
    game.Press("ButtonYes");
    EXPECT_FALSE(asking.IsRunning());
    EXPECT_TRUE(accepted);
}

struct TimedScreens : HubFixture {
    RoutineOwner routines;
};

TEST_F(TimedScreens, APressMeantForStandingsThatClosedOnTheirOwnDoesNothingBeneath) {
    OpenHub();
    const std::string row = "players/" + std::to_string(game.FindRow("players", club->players.At(0)->GetName()));
    const QPointF onPlayer = Items::AreaInSight(*game.Item(row)).center();

    routines.Start(Screens().ShowStandingsView(club->FindCompetition(CompetitionType::NationalLeague), 5, club));
    game.WaitForView("StandingsView");
    game.WaitUntil([this] { return !game.IsOpen("StandingsView"); }, "the standings' countdown");
    game.Back();
    game.PressAt(onPlayer.x(), onPlayer.y());
    EXPECT_EQ(game.TopView(), "TeamMainView");

    game.PassSeconds(1);
    game.PressAt(onPlayer.x(), onPlayer.y());
    EXPECT_EQ(game.TopView(), "PlayerDetailsView");
}

}  // namespace
