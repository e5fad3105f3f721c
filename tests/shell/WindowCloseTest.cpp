#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/SavedGames.h"
#include "screens/matchday/live/MatchesView.h"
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
    game.Press("cancelButton");
    EXPECT_EQ(game.TopView(), "TeamMainView");

    CloseTheWindow();
    game.Press("yesButton");
    game.WaitForView("SaveLoadView");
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
    DataManager::instance->SaveGame(true);
    player.ConfirmLineUp();
    game.WaitForView("MatchesView");
    CloseTheWindow();
    EXPECT_TRUE(game.Shows("GAME_QUIT_DURING_DAY"));
    const int minute = game.Find<MatchesView>()->Get<int>("minute");
    game.PassSeconds(30);
    EXPECT_EQ(game.Find<MatchesView>()->Get<int>("minute"), minute) << "The matches wait for the answer";
    game.Back();
    EXPECT_EQ(game.TopView(), "MatchesView");

    CloseTheWindow();
    game.Press("yesButton");
    EXPECT_TRUE(game.HasQuit());
    EXPECT_TRUE(Files::Exists(SavedGames::PathOf(AUTOSAVE_DEFAULT_NAME)));
}

}  // namespace
