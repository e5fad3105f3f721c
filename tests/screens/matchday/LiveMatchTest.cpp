/*
 * Plays whole match days on the live screens and checks when the clock stops, who is asked what,
 * and how the day ends. LiveDay pairs the matches, kicks off and keeps the routine that shows the
 * matches and then their summaries; the tests answer each view as it comes up and read the results
 * from the model. A day has to be paired before KickOff, and options or team flags are changed
 * between steps to bring on a penalty, a sending-off or a shoot-out on demand.
 */
#include <gmock/gmock.h>

#include "screens/matchday/LiveDay.h"
#include "services/util/Texts.h"
#include "support/SmallWorld.h"

using testing::HasSubstr;

namespace {

// Two human coaches with a club each, on days without chance incidents. The order of the fields
// matters: LiveDay binds to the options and data instances when it is built, so the driver and the
// career come before it, and rival is looked up through it.
struct LiveMatchTest : testing::Test {
    LiveMatchTest() { day.WithoutIncidents(); }

    // The view opens when the match reaches a stop, not at a press, so it has to be waited for
    // before the button is pressed.
    void FinishLineUp() {
        game.WaitForView("SubstitutionsView");
        game.Press("doneButton");
    }

    GameDriver game;
    Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro", "Bruno Lage"}});
    LiveDay day{game};
    Team* rival = day.data.allCoaches.GetAllHumanCoaches()[1]->MyTeam();
};

}  // namespace

TEST_F(LiveMatchTest, ACoachSubstitutesPausesAndTakesAPenalty) {
    // With the rival on vacation only this club's coach is asked, so a single line-up comes at
    // half-time.
    rival->MyCoach()->onVacation = true;
    Match* match = day.PairLeagueDay(club);
    day.KickOff();
    EXPECT_TRUE(game.Shows(club->ShortName()));
    day.PlayTo(10);

    game.Press(day.ButtonOf(club));
    const int heldAt = day.Minute();
    game.Press("pitch/10");
    game.Press("bench/3");
    game.Press("yesButton");
    // The clock must stand still beneath the line-up, however long the coach takes.
    game.PassSeconds(5);
    EXPECT_EQ(day.Minute(), heldAt);
    FinishLineUp();
    EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, 4);

    game.Back();
    ASSERT_EQ(game.TopView(), "PauseView");
    game.Press("optionsButton");
    game.WaitForView("ParametersView");
    game.Back();
    // The speed is changed behind the pause, and the clock has to run at the new one once the
    // match goes on.
    day.options.matchSpeedHuman = 10;
    game.Press("okButton");
    EXPECT_EQ(game.Find<MatchesView>()->Clock().ActiveMatchSpeed(), 10);

    // Penalties are switched off for the day, so the flag is raised by hand to bring one on.
    club->teamMatch.waitingForInMatchPenalty = true;
    game.WaitForView("PenaltyView");
    game.PassSeconds(20);
    // Neither the idle seconds nor Back may take the choice from the coach: the takers must still
    // be there for the next press.
    game.Back();
    const Player* taker = club->teamMatch.GetPlayer(PlayerList::Selected, 9);
    game.Press("takers/9");
    EXPECT_THAT(game.Text("status"), HasSubstr(taker->Name()));
    game.PassSeconds(4);
    // Built from the model after the kick, so the check holds whether the penalty goes in or not.
    const std::string score =
        fmt::format("{0} – {1}", match->homeTeam->teamMatch.goals, match->awayTeam->teamMatch.goals);
    EXPECT_EQ(game.Text("score"), score);

    FinishLineUp();
    EXPECT_EQ(day.Minute(), 45);
    // Goals are made more frequent only now, so that the second half brings an event whose player
    // can be compared with the row.
    day.options.goalFrequency = 30;
    game.WaitUntil([&] { return match->eventList.back().gameTime > 45; });
    EXPECT_THAT(game.Text(day.RowOf(match) + "/event"), HasSubstr(match->eventList.back().player->Name()));
    game.WaitForView("MatchResumeView");
    EXPECT_EQ(game.RowCount("events"), std::ssize(match->eventList));
    game.Press("nextButton");
    EXPECT_TRUE(day.IsOver());
    EXPECT_EQ(club->teamSeason.matchesPlayed, 1);
}

TEST_F(LiveMatchTest, TheDayDoesNotEndBeneathThePauseOrALineUp) {
    day.options.substitutionsAtHalfTime = false;
    day.options.matchSpeedHuman = 30;
    // With 90 the club's button no longer opens a line-up at the last minute, so the pause is laid
    // over the end of the day. With 20 the same button does open one, and that covers it instead.
    for (const int duration : {90, 20}) {
        day.options.matchDuration = duration;
        const Match* match = day.PairLeagueDay(club);
        day.KickOff();
        day.PlayTo(duration);
        const std::string button = day.ButtonOf(match->awayTeam);
        if (duration == 90) {
            game.Press(button);
            ASSERT_EQ(game.TopView(), "MatchesView");
        }
        game.Press(duration == 90 ? "pauseButton" : button);
        game.PassSeconds(10);
        // The day's matches must outlive the view on top; the day ends only after Back has closed
        // it.
        EXPECT_TRUE(day.data.allMatches.Contains(match));
        game.Back();
        game.WaitUntil([&] { return day.IsOver(); });
    }
}

TEST_F(LiveMatchTest, TwoCoachesPlayATieToItsShootout) {
    day.options.goalFrequency = 0;
    const Match* tie = day.PairCupTie(club, rival);
    day.KickOff();
    // Each stop appears twice because both coaches are asked in turn: at half-time, after 90
    // minutes and in the middle of extra time.
    for (const int minute : {45, 45, 90, 90, 105, 105}) {
        game.WaitForView("SubstitutionsView");
        EXPECT_EQ(day.Minute(), minute);
        game.Press("doneButton");
    }
    FinishLineUp();
    game.WaitForView("PenaltyPlayersView");
    // A copy of the order before the coach changes it, so that later checks can name players by
    // their first places.
    const ListOfPlayers byAim = club->teamMatch.penaltyPlayers;
    game.Press("takers/0");
    game.Press("takers/4");
    // The two presses swapped places 0 and 4; this drag moves the eighth player to second. The
    // order now starts with byAim[4], then byAim[7].
    game.Drag("takers/7", "takers/1");
    game.Press("okButton");
    FinishLineUp();
    game.WaitForView("PenaltyPlayersView");
    EXPECT_EQ(game.Text("title"), rival->Name());
    game.Press("okButton");

    EXPECT_THAT(game.Text(day.RowOf(tie) + "/event"), HasSubstr(byAim[4]->Name() + "..."));
    EXPECT_FALSE(game.IsEnabled(day.ButtonOf(club)));
    game.WaitForView("MatchResumeView");
    // No goals or incidents came before, so the list starts with the shoot-out. The sides take
    // turns: entries 0 and 2 are the club's first two kicks, and the second belongs to byAim[7].
    EXPECT_EQ(tie->eventList[2].player, byAim[7]);
    EXPECT_THAT(game.Text("shootout"), HasSubstr(fmt::format("{0} – {1}", club->teamMatch.penaltyShootoutGoals,
                                                             rival->teamMatch.penaltyShootoutGoals)));
    EXPECT_FALSE(game.IsVisible("firstLeg"));
    EXPECT_EQ(tie->GetCupFinalTeamsByWinner().second->CompetitionData(tie->competition)->isInCup, IsInCup::Eliminated);
}

TEST_F(LiveMatchTest, WithNoSubstitutionLeftACoachGoesStraightToHisTakersUnlessHisGoalIsEmpty) {
    day.options.goalFrequency = 0;
    day.PairCupTie(club, rival);
    day.KickOff();
    // With none left on either side the usual stops do not come, so the clock reaches 120 without
    // a line-up to finish.
    club->teamMatch.numSubstitutionsAvailable = rival->teamMatch.numSubstitutionsAvailable = 0;
    day.PlayTo(120);
    // Sent off in the last minute, with nobody left to come on: a striker on one side, the keeper on the other.
    const auto sendOff = [](Team* team, int spot) {
        Player* player = team->teamMatch.GetPlayer(PlayerList::Selected, spot);
        player->SetSuspended(1);
        player->playerMatch.sentOff = true;
        team->teamMatch.forcedSubstitution = team->teamMatch.hasRedCard = true;
        return player;
    };
    const Player* striker = sendOff(club, 10);
    const Player* keeper = sendOff(rival, 0);

    game.WaitForView("PenaltyPlayersView");
    EXPECT_EQ(game.Text("title"), club->Name());
    // Eleven less the striker sent off leaves ten takers. His club has a keeper, so its coach
    // skips the line-up.
    EXPECT_EQ(game.RowCount("takers"), 10);
    EXPECT_FALSE(club->teamMatch.penaltyPlayers.Contains(striker));
    game.Press("okButton");
    game.WaitForView("SubstitutionsView");
    const Player* stand = rival->teamMatch.GetPlayer(PlayerList::Selected, 5);
    // The first press takes the sent-off keeper away, the second picks a field player, and the
    // third puts him in the empty goal.
    game.Press("pitch/0");
    game.Press("pitch/5");
    game.Press("pitch/0");
    game.Press("doneButton");
    game.WaitForView("PenaltyPlayersView");
    EXPECT_EQ(game.Text("title"), rival->Name());
    EXPECT_EQ(rival->teamMatch.PlayerInGoal(), stand);
    EXPECT_FALSE(rival->teamMatch.penaltyPlayers.Contains(keeper));
    game.Press("okButton");
    game.WaitUntil([&] { return day.IsOver(); });
}

TEST_F(LiveMatchTest, WithoutCoachesTheDayOpensOnTheCompetitionLastWatched) {
    club->MyCoach()->human = rival->MyCoach()->human = false;
    // The first day opens on tab 0. Tab 2 is pressed while it runs, and the second day must open
    // there.
    for (const char* opensOn : {"0", "2"}) {
        day.PairLeagueDay(club);
        day.KickOff();
        EXPECT_EQ(game.Property("tabs", "currentIndex"), opensOn);
        game.Press("tabs/2");
        game.WaitUntil([&] { return day.IsOver(); });
    }
}

TEST_F(LiveMatchTest, SummariesMoveOnByThemselvesAndCanBeShared) {
    day.options.substitutionsAtHalfTime = false;
    day.options.matchSpeedHuman = 30;
    day.options.allCoachesHuman = true;
    day.PairLeagueDay(club);
    day.KickOff();
    game.WaitForView("MatchResumeView");
    const ListOfMatches& played = day.data.recordedMatches;
    EXPECT_THAT(game.Text("attendance"), HasSubstr(Util::MoneyString(played[0]->TicketSales())));

    game.PassSeconds(9);
    game.Press("score");
    // Nine seconds on each side of the press make eighteen, yet the first summary is still there:
    // the press starts the wait again. Two more make eleven since the press, and the second one
    // follows.
    game.PassSeconds(9);
    EXPECT_TRUE(game.Shows(played[0]->homeTeam->ShortName()));
    game.PassSeconds(2);
    EXPECT_TRUE(game.Shows(played[1]->homeTeam->ShortName()));

    game.Press("shareButton");
    game.WaitForView("ShareSheetView");
    // The summary must not move on while the share sheet covers it, even after far longer than its
    // usual wait.
    game.PassSeconds(30);
    game.Back();
    EXPECT_TRUE(game.Shows(played[1]->homeTeam->ShortName()));
    game.Press("nextButton");
    EXPECT_TRUE(game.Shows(played[2]->homeTeam->ShortName()));
}

TEST(LiveMatch, OpensWithTheCoachsMatchInSightHoweverFarDownItIs) {
    GameDriver game("EN", [] { return SmallWorld({"BRA"}, 80); });
    const Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .teamsPerDivision = 20});
    LiveDay day(game);
    day.PairLeagueDay(club);
    day.KickOff();
    for (const GameDriver::Size size : {GameDriver::LANDSCAPE, GameDriver::PORTRAIT}) {
        game.Resize(size);
        // Makes sure the list is long, or finding the club in sight would prove little.
        EXPECT_GT(game.RowCount("matches"), 30);
        EXPECT_TRUE(game.Shows(club->ShortName()));
    }
}

TEST(LiveMatch, FollowsTheTeamHubInARunningCareer) {
    GameDriver game;
    ZubafonOptions::instance->matchDuration = 20;
    const Team* club = game.StartCareer();
    // A passing LiveDay is enough here: it writes to the shared options, which keep the values
    // after it is gone.
    LiveDay(game).WithoutIncidents();
    game.WaitForView("TeamMainView");
    game.Press("matchButton");
    game.Press("playButton");
    game.WaitForView("MatchesView");
    game.WaitForView("MatchResumeView");
    EXPECT_TRUE(game.Shows(club->ShortName()));
}
