/*
 * Checks the way from the splash to the main menu and what the program remembers between starts:
 * the languages it knew, the answer about usage information, and settings that cannot be read.
 * Options are changed or a file damaged first, then the program is started and the screens are
 * read. The news test also runs a GameServer, whose received requests tell how often the menu
 * asked.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "online/ZubCrash.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "shell/start/SplashscreenManager.h"
#include "support/GameServer.h"
#include "ui/quick/GameWindow.h"

TEST(Menu, TheSplashAsksForALanguageWhenTheLanguagesHaveChangedAndOnlyThen) {
    GameDriver game;
    ZubafonOptions& options = *ZubafonOptions::instance;
    // A stored list that differs from the program's own languages is what brings up the question.
    // It is saved before Start, and the answer replaces it with the current list, so the second
    // start does not ask.
    options.savedLanguages = "EN;ES;";
    options.SaveOptions();
    game.Start();
    game.WaitForView("ParametersView");
    game.Press("PT-BR");
    game.Press("backButton");
    EXPECT_EQ(LanguageController::instance->activeLanguage, "PT-BR");
    EXPECT_EQ(options.savedLanguages, SplashscreenManager::GetLanguagesArray());
    game.WaitUntil([&] { return !game.Property("splash", "sprite").empty(); }, "the splash picture");
    game.WaitForView("MenuManager");

    game.Restart();
    game.Start();
    game.WaitUntil([&] { return game.IsOpen("SplashscreenManager"); }, "the splash");
    // Had the question come again, ParametersView would be on top here instead.
    EXPECT_EQ(game.TopView(), "SplashscreenManager");
    game.WaitForView("MenuManager");
}

TEST(Menu, IsMadeWhileTheSplashStandsStillAndShownTheMomentItHasFaded) {
    GameDriver game;
    // Reads the black layer over the views: 0 is clear, 1 is fully black.
    const auto cover = [] {
        return GameWindow::instance->ViewsItem()->parentItem()->property("blackAlpha").toDouble();
    };
    game.Start();
    // The menu is open but still under the splash, with no fade begun, so the work of making it
    // falls while the picture stands still.
    game.WaitUntil([&] { return game.IsOpen("MenuManager"); }, "the menu");
    EXPECT_EQ(game.TopView(), "SplashscreenManager");
    EXPECT_EQ(cover(), 0);

    // Stops at full black or once the splash is gone, whichever is seen first. One step later the
    // menu must be on top and uncovered.
    game.WaitUntil([&] { return cover() == 1 || !game.IsOpen("SplashscreenManager"); }, "the fade");
    game.Step();
    EXPECT_EQ(game.TopView(), "MenuManager");
    EXPECT_EQ(cover(), 0);
}

TEST(Menu, AsksOnceForUsageInformationAndKeepsARefusal) {
    GameDriver game;
    Journey(game).StartToMenu();
    game.Press("playButton");
    game.WaitForView("ParametersView");
    game.Press("hasSendPermission");
    game.Press("backButton");
    EXPECT_FALSE(ZubCrash::instance->hasSendPermission);

    game.Restart();
    Journey(game).StartToMenu();
    EXPECT_FALSE(ZubCrash::instance->hasSendPermission);
    // The refusal alone would not stop the question. That it has been asked is remembered
    // separately.
    EXPECT_TRUE(ZubCrash::instance->hasAskedSendPermission);
    game.Press("playButton");
    EXPECT_NE(game.TopView(), "ParametersView");
}

TEST(Menu, FiveTapsOrALongPressOnTheLogoFetchTheNewsAtOnce) {
    GameDriver game;
    GameServer server;
    // Sets only what the server will answer next. The menu shows it after its next request.
    const auto news = [&server](const std::string& caption) {
        server.info = "<info><infotext><caption>" + caption + "</caption></infotext></info>";
    };
    const auto asked = [&server] { return server.Received("retrieveinfo").size(); };
    // The answer comes from a server over a connection, so the wait runs in real time and not on
    // the driver's own steps.
    const auto waitForNews = [&game](const std::string& caption) {
        game.WaitInRealTime([&] { return game.Property("retrieveInfoButton", "text") == caption; }, caption);
    };
    news("New clubs");
    Journey(game).StartToMenu();
    waitForNews("New clubs");
    game.Press("retrieveInfoButton");
    EXPECT_EQ(game.TopView(), "MenuManager") << "A caption without a link leads nowhere";

    news("Second");
    for (int tap = 0; tap < 4; ++tap) {
        game.Press("menuLogo");
    }
    // Two seconds are too long for a tap and too short for a long press, which three seconds below
    // are. The four taps before it still count, since one more press completes the five.
    game.Hold("menuLogo", 2);
    game.Settle();
    EXPECT_EQ(asked(), 1U) << "Four taps, and a press that is neither a tap nor a long one";
    game.Press("menuLogo");
    waitForNews("Second");

    news("Third");
    game.Hold("menuLogo", 3);
    waitForNews("Third");
    news("Fourth");
    for (int tap = 0; tap < 4; ++tap) {
        game.Press("menuLogo");
    }
    game.Settle();
    // The three are the start, the fifth tap and the long press. Had the long press counted as a
    // tap, the fourth tap here would have been the fifth and sent another request.
    EXPECT_EQ(asked(), 3U) << "The long press was no tap";
    game.Press("menuLogo");
    waitForNews("Fourth");
    EXPECT_EQ(asked(), 4U);
}

TEST(Menu, DamagedSettingsAreKeptAsideAndThePlayerIsToldOnce) {
    GameDriver game;
    const Path preferences = game.Folders().config / "preferences.json";
    ZubafonOptions::instance->allRecordedCoachNames = "Ana Ribeiro";
    // The file is overwritten as part of the restart, so the new run finds JSON that breaks off
    // inside a string.
    game.Restart([&] { Files::WriteSafely(preferences, "{\"allRecordedCoachNames\": \"Ana"); });
    Journey(game).StartToMenu();
    EXPECT_TRUE(game.Shows("OPTIONS_READ_ERROR"));
    game.Press("okButton");
    // The damaged text is kept unchanged under another name, and the second start no longer meets
    // it.
    EXPECT_EQ(Files::Read(game.Folders().config / "preferences.unreadable-1.json"),
              "{\"allRecordedCoachNames\": \"Ana");

    game.Restart();
    Journey(game).StartToMenu();
    EXPECT_FALSE(game.Shows("OPTIONS_READ_ERROR"));
}
