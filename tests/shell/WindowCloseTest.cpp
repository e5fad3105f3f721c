/*
 * Closes the window in the menu, at the hub and during the matches, and checks that a question
 * always comes before the end of the program. What the question offers depends on the screen
 * beneath: quitting, saving first, or leaving the running matches. During the matches the open
 * question must also hold the match clock, whatever happens to other screens in the meantime.
 */
#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/SavedGames.h"
#include "model/match/Match.h"
#include "screens/matchday/lineup/SubstitutionsView.h"
#include "screens/matchday/live/MatchesView.h"
#include "screens/matchday/live/PauseView.h"
#include "services/ZubafonOptions.h"
#include "ui/quick/GameWindow.h"

namespace {

/// What the window manager does when the player presses the window's close button.
void CloseTheWindow() {
    GameWindow::instance->close();
}

TEST(WindowClose, InTheMenuAsksWhatQuitAsksAndOnlyOnce) {
    GameDriver game;
    Journey(game).StartToMenu();
    CloseTheWindow();
    // Closing again while the question is open must not stack a second one: a single no leads back
    // to the menu.
    CloseTheWindow();
    EXPECT_TRUE(game.Shows("MENU_QUITCONFIRM"));
    game.Press("noButton");
    EXPECT_EQ(game.TopView(), "MenuManager");
    EXPECT_FALSE(game.HasQuit());

    CloseTheWindow();
    game.Press("yesButton");
    EXPECT_TRUE(game.HasQuit());
}

TEST(WindowClose, AtTheHubOffersASaveOrToPlayOn) {
    GameDriver game;
    game.StartCareer();
    Journey player(game);
    player.ProceedToHub();
    CloseTheWindow();
    EXPECT_TRUE(game.Shows("TEAM_SAVEQUIT_MESSAGE"));
    // Cancelling plays on, while yes leads to the save screen.
    game.Press("cancelButton");
    EXPECT_EQ(game.TopView(), "TeamMainView");

    CloseTheWindow();
    game.Press("yesButton");
    game.WaitForView("SaveLoadView");
    // Saying yes does not quit yet. The program ends once the save has been made, so the file must
    // exist by then.
    EXPECT_FALSE(game.HasQuit());
    player.SaveAs("Closed");
    game.WaitUntil([&game] { return game.HasQuit(); }, "the end of the game");
    EXPECT_TRUE(Files::Exists(SavedGames::PathOf("Closed")));
}

TEST(WindowClose, DuringTheMatchesQuitsOnlyWhenTold) {
    GameDriver game;
    game.StartCareer();
    Journey player(game);
    player.ProceedToHub();
    // Made before the matches so that the last line can tell that quitting in the middle of them
    // leaves the automatic save in place.
    DataManager::instance->SaveGame(true);
    player.ConfirmLineUp();
    game.WaitForView("MatchesView");
    CloseTheWindow();
    EXPECT_TRUE(game.Shows("GAME_QUIT_DURING_DAY"));
    const int minute = game.Find<MatchesView>()->Get<int>("minute");
    // Half a minute would move a running clock, so the same minute afterwards means that it stood
    // still.
    game.PassSeconds(30);
    EXPECT_EQ(game.Find<MatchesView>()->Get<int>("minute"), minute) << "The matches wait for the answer";
    // Stepping back from the question counts as a refusal.
    game.Back();
    EXPECT_EQ(game.TopView(), "MatchesView");

    CloseTheWindow();
    game.Press("yesButton");
    EXPECT_TRUE(game.HasQuit());
    EXPECT_TRUE(Files::Exists(SavedGames::PathOf(AUTOSAVE_DEFAULT_NAME)));
}

TEST(WindowClose, DuringTheMatchesTheQuestionHoldsTheClockAfterTheScreenBeneathIsGone) {
    GameDriver game;
    const Team* club = game.StartCareer();
    ZubafonOptions& options = *ZubafonOptions::instance;
    // Chance events could stop the matches or open screens of their own. Without them the only
    // interruptions are the three the loop below expects.
    options.penaltyFrequency = options.injuryFrequency = options.redCardFrequency = options.yellowCardFrequency = 0;
    Journey player(game);
    player.ProceedToHub();
    player.ConfirmLineUp();
    game.WaitForView("MatchesView");
    // Finds the view by its type at each call, so the clock can be read even while other screens
    // lie over it.
    const auto minute = [&game] { return game.Find<MatchesView>()->Clock().GameTime(); };
    game.WaitUntil([&] { return minute() > 0; }, "the kick-off");

    const ListOfMatches& matches = World::instance->allMatches;
    const Match* match =
        matches.FindFirst([=](const Match* one) { return one->homeTeam == club || one->awayTeam == club; });
    // The rows on the screen are the matches of one competition, so the index has to be counted
    // among these and not among all matches of the world.
    const auto page = matches.Where([=](const Match* one) { return one->competition == match->competition; });
    const std::string clubButton =
        fmt::format("matches/{0}/{1}", page.IndexOf(match), match->homeTeam == club ? "homeTeam" : "awayTeam");
    // The pause, a line-up opened by a tap, and the one that the clock itself opens and waits for at half-time.
    for (const std::string opener : {"pauseButton", clubButton.c_str(), ""}) {
        const std::string beneath = opener == "pauseButton" ? "PauseView" : "SubstitutionsView";
        // With no opener nothing is pressed: the wait below lets the clock run until half-time
        // opens the line-up.
        if (!opener.empty()) {
            game.Press(opener);
        }
        game.WaitForView(beneath);
        CloseTheWindow();
        ASSERT_TRUE(game.Shows("GAME_QUIT_DURING_DAY"));
        // The screen that held the clock goes while the question is open, as one that ends by itself does.
        if (beneath == "PauseView") {
            // Closed directly rather than by a button, because the question lies over it and takes
            // the input.
            game.Find<PauseView>()->Close();
        } else {
            game.Find<SubstitutionsView>()->Close();
        }
        const int heldAt = minute();
        // The clock stands at half-time only in the round where it stopped itself. The other two
        // rounds must have been caught at another minute.
        EXPECT_EQ(heldAt == MatchDayClock::HALF_TIME, opener.empty());
        game.PassSeconds(30);
        // With the screen beneath gone, only the question can still be holding the clock.
        EXPECT_EQ(minute(), heldAt) << "The matches wait for the answer over " << beneath;
        game.Press("noButton");
        // The answer has to set the clock going again. The next round needs it running, above all
        // the last one, which waits for half-time.
        game.WaitUntil([&] { return minute() > heldAt; }, "the clock after the answer");
        EXPECT_EQ(game.TopView(), "MatchesView");
    }
}

}  // namespace
