#include <algorithm>

#include <QTest>
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "driver/Items.h"
#include "engine/DataManager.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "screens/matchday/HubFixture.h"
#include "screens/season/FastForward.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/quick/GameWindow.h"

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

TEST_F(SeasonScreens, AnAuctionTakesPressesOnlyAMomentAfterItsQuestionOrItsResultCameInPlace) {
    Team* seller = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro", "Bruno Lage", "Carla Dias"}});
    bool closed = false;
    routines.Start(Screens().ShowAuctionView(seller->players[4], 0, true, false, [&] { closed = true; }));
    game.WaitForView("AuctionView");
    const QPoint onOk = Items::AreaInSight(*game.Item("okButton")).center().toPoint();
    const QPoint onCancel = Items::AreaInSight(*game.Item("cancelButton")).center().toPoint();
    const auto pressAt = [this](QPoint point) { game.PressAt(point.x(), point.y()); };

    // A second press on Start auction lands on the first bidder's question, which came in its place: it waits.
    game.Press("okButton");
    const std::string firstBidder = game.Text("bidder");
    game.PassSeconds(0.12);
    pressAt(onOk);
    EXPECT_EQ(game.Text("bidder"), firstBidder);

    // Held on Bid while the first bidder passes and the turn goes to the second, the press ends on nothing.
    game.PassSeconds(1);
    QTest::mousePress(GameWindow::instance, Qt::LeftButton, {}, onOk);
    QTest::keyClick(GameWindow::instance, Qt::Key_Escape);
    game.Step();
    const std::string secondBidder = game.Text("bidder");
    EXPECT_NE(secondBidder, firstBidder);
    game.PassSeconds(1);
    QTest::mouseRelease(GameWindow::instance, Qt::LeftButton, {}, onOk);
    game.Step();
    EXPECT_EQ(game.Text("bidder"), secondBidder);
    EXPECT_EQ(game.Text("okButton"), Translate("AUCTION_BID"));

    // The result comes where Pass was, and neither a press there nor a key closes it at once; a moment later they do.
    game.Press("cancelButton");
    ASSERT_TRUE(game.IsVisible("information"));
    game.PassSeconds(0.12);
    pressAt(onCancel);
    QTest::keyClick(GameWindow::instance, Qt::Key_Return);
    game.Step();
    EXPECT_FALSE(closed);
    game.PassSeconds(0.5);
    pressAt(onCancel);
    EXPECT_TRUE(closed);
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
    game.PressAt(onPlayer.x(), onPlayer.y());
    EXPECT_EQ(game.TopView(), "TeamMainView");

    game.PassSeconds(1);
    game.PressAt(onPlayer.x(), onPlayer.y());
    EXPECT_EQ(game.TopView(), "PlayerDetailsView");
}

TEST_F(TimedScreens, APressCountsOnlyOnAScreenThatWasOnTopForAMomentWhenItBegan) {
    OpenHub();
    const std::string row = "players/" + std::to_string(game.FindRow("players", club->players.At(0)->GetName()));
    const QPoint onPlayer = Items::AreaInSight(*game.Item(row)).center().toPoint();
    game.PassSeconds(1);

    // Held on a player while the standings come on top, the press ends on neither screen.
    QTest::mousePress(GameWindow::instance, Qt::LeftButton, {}, onPlayer);
    routines.Start(Screens().ShowStandingsView(club->FindCompetition(CompetitionType::NationalLeague), 0, club));
    game.WaitForView("StandingsView");
    game.PassSeconds(1);
    QTest::mouseRelease(GameWindow::instance, Qt::LeftButton, {}, onPlayer);
    game.Step();
    EXPECT_EQ(game.TopView(), "StandingsView");
    EXPECT_FALSE(game.IsOpen("PlayerDetailsView"));

    // A question that has only just come takes neither a press nor a key; a moment later both count.
    std::vector<std::string> answers;
    Screens().ShowDialogPopUp("", "Bid?", [&] { answers.emplace_back("yes"); }, [&] { answers.emplace_back("no"); });
    game.Settle();
    const QPointF onYes = Items::AreaInSight(*game.Item("yesButton")).center();
    game.PressAt(onYes.x(), onYes.y());
    QTest::keyClick(GameWindow::instance, Qt::Key_Escape);
    QTest::keyClick(GameWindow::instance, Qt::Key_Return);
    game.Step();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(game.TopView(), "DialogPopUpView");
    game.PassSeconds(0.5);
    game.PressAt(onYes.x(), onYes.y());
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});

    // The standings beneath came back on top, and wait a moment again.
    const QPointF onClub = Items::AreaInSight(*game.Item("standings/0")).center();
    game.PressAt(onClub.x(), onClub.y());
    EXPECT_EQ(game.TopView(), "StandingsView");
    game.Press("standings/0");
    EXPECT_NE(game.TopView(), "StandingsView");
}

}  // namespace
