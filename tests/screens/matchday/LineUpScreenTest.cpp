/*
 * Checks the line-up screen in its two roles: before a match, where changes apply at once, and
 * during one, where a substitution must be confirmed and counts against a limit. The tests press
 * and drag rows named by list and index, such as pitch/4 or bench/2, then compare the model's
 * lists with what they held before. In-match tests call KickOff first, set cards, empty spots or
 * remaining substitutions next, and only then call StopForSubstitutions, so that the view opens on
 * that state.
 */
#include <gmock/gmock.h>

#include "screens/matchday/HubFixture.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

struct LineUpScreen : HubFixture {
    LineUpScreen() { OpenHub(); }

    // Spot 0 is the goal. An empty spot gives nullptr, which the tests use to see that nobody
    // stands there.
    Player* OnPitch(int spot) const { return side.GetPlayer(PlayerList::Selected, spot); }

    // Makes the match ready without running it: the computer picks the opponent's side, the club
    // takes its own game players, and PreMatch follows once both have theirs. No minute passes
    // here.
    void KickOff() {
        TodaysMatch()->Side(TodaysMatch()->awayTeam == club)->PrepareMatchByComputer();
        club->SetGamePlayers();
        TodaysMatch()->PreMatch();
    }

    // The routine runs for as long as the screen is open, so the handle tells whether the coach
    // has been let go. The minute is fixed at 60.
    RoutineHandle StopForSubstitutions() {
        return clock.Start(Screens().ShowMatchSubstitutions(TodaysMatch(), club, 60));
    }

    // Bound after the HubFixture base is built but before the constructor's body opens the hub, so
    // the base must already have set club.
    TeamMatch& side = club->teamMatch;
    RoutineOwner clock;
};

TEST_F(LineUpScreen, TheCoachSwapsDragsAndChangesFormationBeforeHePlays) {
    game.Press("matchButton");
    Player* benched = OnPitch(4);
    Player* picked = side.substitutePlayers[2];
    game.Press("pitch/4");
    // Before a match a press on each list is enough to swap the two players; no question is asked.
    game.Press("bench/2");
    EXPECT_EQ(OnPitch(4), picked);
    EXPECT_TRUE(side.substitutePlayers.Contains(benched));

    Player* movedUp = OnPitch(5);
    const int attackBefore = club->attackForce;
    // A drag within the pitch moves the player instead of swapping him: he goes from 4 to 9 and
    // those between close up, so the one from 5 now stands at 4.
    game.Drag("pitch/4", "pitch/9");
    EXPECT_EQ(OnPitch(9), picked);
    EXPECT_EQ(OnPitch(4), movedUp);
    EXPECT_NE(club->attackForce, attackBefore);

    game.Press("refreshPlayers");
    // Takes the formation after the present one; the remainder wraps the last index round to 0, so
    // the index stays in range.
    const int other = (FormationsData::GetFormationIndex(side.GetFormation()) + 1) % FormationsData::NUM_FORMATIONS;
    game.Choose("tacticsDropdown", other);
    EXPECT_EQ(side.GetFormation(), FormationsData::gameFormations[other]);
    EXPECT_EQ(OnPitch(9), picked);
    // Computing the forces afresh must change nothing, which proves the screen had already updated
    // them after the new formation.
    const std::pair shown{club->attackForce, club->defenseForce};
    club->ComputeAverageAttackDefence();
    EXPECT_EQ(shown, std::pair(club->attackForce, club->defenseForce));

    // Leaving with Back does not mark the side as prepared, yet the changed line-up is still there
    // when the screen opens again.
    game.Back();
    EXPECT_FALSE(side.prepared);
    game.Press("matchButton");
    EXPECT_EQ(OnPitch(9), picked);
}

TEST_F(LineUpScreen, ADraggedPlayerShowsOnceAndLandsWhereHeIsDropped) {
    game.Press("matchButton");
    ASSERT_GT(game.RowCount("unused"), 0);
    Player* carried = OnPitch(4);
    // The check passed to Drag looks at the row under the pointer while the player is carried,
    // before the model is compared after the drop.
    game.Drag("pitch/4", "pitch/9", 0, [&] {
        // The rows he passes make room for him, so that no other name shows through his.
        game.PassSeconds(1);
        EXPECT_THAT(game.TextsUnderPointer(), testing::ElementsAre(carried->GetName()));
    });
    EXPECT_EQ(OnPitch(9), carried);

    // On another list he swaps with the player he is dropped on.
    Player* benched = side.substitutePlayers[2];
    game.Drag("pitch/9", "bench/2");
    EXPECT_EQ(OnPitch(9), benched);
    EXPECT_TRUE(side.substitutePlayers.Contains(carried));
    Player* leftOut = side.unusedPlayers[0];
    game.Drag("pitch/9", "unused/0");
    EXPECT_EQ(OnPitch(9), leftOut);
    EXPECT_TRUE(side.unusedPlayers.Contains(benched));

    // Outside every list he goes back to his spot.
    game.Drag("pitch/9", "score");
    EXPECT_EQ(OnPitch(9), leftOut);
}

TEST_F(LineUpScreen, InAMatchAPlayerDroppedOnTheBenchIsSubstitutedOnceConfirmed) {
    KickOff();
    side.numSubstitutionsAvailable = 1;
    StopForSubstitutions();
    Player* leaving = OnPitch(1);
    Player* coming = side.substitutePlayers[0];
    game.Drag("pitch/1", "bench/0");
    EXPECT_TRUE(game.Shows("Off: " + leaving->GetName()));
    game.Press("yesButton");
    EXPECT_EQ(OnPitch(1), coming);
    EXPECT_EQ(side.numSubstitutionsAvailable, 0);

    // The only substitution is used up, so this drop changes nobody and the screen stays open.
    Player* staying = OnPitch(2);
    game.Drag("pitch/2", "bench/0");
    EXPECT_EQ(game.TopView(), "SubstitutionsView");
    EXPECT_EQ(OnPitch(2), staying);
}

TEST_F(LineUpScreen, ASubstitutionIsConfirmedAndTheLastOneClosesTheBench) {
    KickOff();
    side.numSubstitutionsAvailable = 1;
    const RoutineHandle waiting = StopForSubstitutions();
    Player* leaving = OnPitch(1);
    Player* coming = side.substitutePlayers[0];
    // The first round answers no, the second yes. The check at the top of the second round shows
    // that refusing left the player on the pitch.
    for (const char* answer : {"noButton", "yesButton"}) {
        EXPECT_EQ(OnPitch(1), leaving);
        game.Press("bench/0");
        game.Press("pitch/1");
        EXPECT_TRUE(game.Shows("Off: " + leaving->GetName()));
        game.Press(answer);
    }
    EXPECT_EQ(OnPitch(1), coming);
    // A player who has gone off is not offered on the bench again; -1 means that no row bears his
    // name.
    EXPECT_EQ(game.FindRow("bench", leaving->GetName()), -1);
    EXPECT_EQ(game.RowCount("events"), 2);

    game.Press("pitch/2");
    game.Press("bench/0");
    EXPECT_EQ(game.Toast(), Translate("SUBSTITUTES_HELP_NOMORESUBSTITUTIONS"));
    game.Back();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(game.Toast(), "");  // The hint goes with the bench, though no press has come to hide it.
}

/// How the coach brings the bench keeper on for a field player.
enum class KeeperComesOn {
    EmptyGoalThenKeeperThenPlayer,  ///< all pressed
    EmptyGoalDroppedOnKeeper,       ///< then the player pressed
    PlayerDroppedOnKeeper,
};

// Every parameter value gets a fixture of its own, so the three ways start from the same hub and a
// fresh match.
struct SentOffKeeper : LineUpScreen, testing::WithParamInterface<KeeperComesOn> {};

TEST_P(SentOffKeeper, IsTakenOffAndTheBenchKeeperGoesStraightInGoal) {
    KickOff();
    // The keeper is suspended while still standing in goal, so the screen opens with a player who
    // has to be taken off.
    OnPitch(0)->SetSuspended(1);
    StopForSubstitutions();
    game.Press("pitch/1");
    // Back does not let the coach out while the sent-off keeper is on the pitch; it brings up the
    // reason instead.
    game.Back();
    EXPECT_EQ(game.Toast(), Translate("SUBSTITUTES_HELP_REDCARD"));
    game.PassSeconds(10);
    EXPECT_EQ(game.Toast(), "");
    EXPECT_EQ(game.Text("reason"), Translate("SUBSTITUTES_HELP_REDCARD")) << "The reason outlasts the hint";
    // Pressing the sent-off keeper empties the goal. The reason changes to the missing keeper, and
    // the done button stays disabled until someone stands there.
    game.Press("pitch/0");
    EXPECT_EQ(game.Text("reason"), Translate("SUBSTITUTES_HELP_NOKEEPER_BENCH"));
    EXPECT_FALSE(game.IsEnabled("doneButton"));

    Player* keeper = side.substitutePlayers[0];
    ASSERT_EQ(keeper->Position(), PlayerPosition::Keeper);
    Player* leaving = OnPitch(10);
    if (GetParam() == KeeperComesOn::PlayerDroppedOnKeeper) {
        game.Drag("pitch/10", "bench/0");
    } else {
        if (GetParam() == KeeperComesOn::EmptyGoalDroppedOnKeeper) {
            game.Drag("pitch/0", "bench/0");
        } else {
            game.Press("pitch/0");
            game.Press("bench/0");
        }
        // Choosing the goal and the keeper changes nothing yet: he stays selected on the bench
        // until a field player is picked to make way for him.
        EXPECT_EQ(OnPitch(0), nullptr);
        EXPECT_EQ(game.Property("bench/0", "selected"), "true");
        game.Press("pitch/10");
    }
    EXPECT_TRUE(game.Shows("Off: " + leaving->GetName()));
    game.Press("yesButton");
    EXPECT_EQ(OnPitch(0), keeper);
    // The keeper takes spot 0 and not the spot of the man he replaces, so spot 10 is left empty:
    // eleven less the one sent off makes ten.
    EXPECT_EQ(OnPitch(10), nullptr);
    EXPECT_EQ(side.NumPlayersOnPitch(), 10);
    EXPECT_EQ(side.numSubstitutionsAvailable, 4);
    EXPECT_TRUE(game.IsEnabled("doneButton"));
    EXPECT_EQ(game.Text("help"), Translate("SUBSTITUTES_HELP_STANDARD"));
}

INSTANTIATE_TEST_SUITE_P(LineUpScreen, SentOffKeeper,
                         testing::Values(KeeperComesOn::EmptyGoalThenKeeperThenPlayer,
                                         KeeperComesOn::EmptyGoalDroppedOnKeeper,
                                         KeeperComesOn::PlayerDroppedOnKeeper));

TEST_F(LineUpScreen, WithNoSubstitutionLeftAPlayerOnThePitchMustGoInGoal) {
    KickOff();
    side.numSubstitutionsAvailable = 0;
    side.SetPlayer(PlayerList::Selected, 0, nullptr);
    StopForSubstitutions();
    EXPECT_EQ(game.Text("reason"), Translate("SUBSTITUTES_HELP_NOKEEPER"));
    game.Press("pitch/0");
    // The bench keeper cannot come on with no substitution left. The next press, on a field
    // player, moves that man into the empty goal.
    game.Press("bench/0");
    EXPECT_EQ(OnPitch(0), nullptr);
    Player* stopgap = OnPitch(10);
    game.Press("pitch/10");
    EXPECT_EQ(OnPitch(0), stopgap);
    EXPECT_TRUE(game.IsEnabled("doneButton"));
    EXPECT_EQ(game.Text("help"), Translate("SUBSTITUTES_HELP_NOMORESUBSTITUTIONS"));
}

TEST_F(LineUpScreen, TheComputersSideCanOnlyBeLookedAt) {
    KickOff();
    const bool atHome = TodaysMatch()->homeTeam == club;
    // The computer's goal is emptied to show that a gap on that side does not hold the coach back:
    // his done button stays enabled.
    TodaysMatch()->Side(!atHome)->teamMatch.SetPlayer(PlayerList::Selected, 0, nullptr);
    StopForSubstitutions();
    Player* first = OnPitch(1);
    game.Press("pitch/1");
    game.Press(atHome ? "awayTeam" : "homeTeam");
    EXPECT_FALSE(game.IsEnabled("tacticsDropdown"));
    EXPECT_TRUE(game.IsEnabled("doneButton"));

    game.Press(atHome ? "homeTeam" : "awayTeam");
    // Looking at the other side drops the earlier choice of pitch/1, so this press starts a new
    // one instead of swapping the two.
    game.Press("pitch/2");
    EXPECT_EQ(OnPitch(1), first);
}

}  // namespace
