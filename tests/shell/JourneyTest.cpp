// Whole careers, played through the real screens from the start of the program.
#include "driver/Journey.h"

#include <gtest/gtest.h>

#include "engine/DataManager.h"
#include "engine/save/SavedGames.h"
#include "model/world/WorldObjects.h"
#include "platform/FrameClock.h"
#include "services/ZubafonOptions.h"
#include "support/Invariants.h"
#include "support/SmallWorld.h"

namespace {

// Handed to GameDriver as a function rather than as a finished world, so the driver can call it
// when it needs the teams.
DbTeams TwoSmallCountries() {
    return SmallWorld({"ENG", "ESP"}, 8);
}

// Goes through the instance at each call, so it reads the current career after a restart or a
// load, where a stored reference might not.
const GameProperties& Career() {
    return DataManager::instance->properties;
}

}  // namespace

TEST(Journeys, TheFirstStartLeadsToTheHubWithoutLongWaits) {
    GameDriver game("");
    game.Start();
    // Enter alone must carry the player past each of these screens. ParametersView comes twice,
    // before the menu and again after it.
    for (const char* view : {"ParametersView", "MenuManager", "ParametersView", "LeaguesPopUp"}) {
        game.WaitForView(view);
        game.PressKey(GameDriver::Key::Enter);
    }
    game.WaitForView("AccountView");
    game.TypeText("Ana");
    game.PressKey(GameDriver::Key::Enter);
    game.Press("noButton");
    game.PressKey(GameDriver::Key::Enter);
    game.Press("noButton");
    Journey(game).ProceedToHub();

    EXPECT_EQ(game.Text("coachName"), "Ana");
    EXPECT_LT(FrameClock::instance->Time(), 30) << "seconds of waiting";
}

TEST(Journeys, FirstStartToSecondSeason) {
    GameDriver game("", TwoSmallCountries);
    Invariants invariants;
    Journey player(game);
    player.StartToMenu();
    // Results are not fixed here, and a dismissed coach would have no club for the name check at
    // the end.
    ZubafonOptions::instance->fireCoaches = false;
    player.OpenNewGame();
    game.Slide("nationalLeague/sizeSlider", 1);
    game.Press("superLeagueToggle");
    game.Press("internationalLeagueToggle");
    player.SetUpCoach("Ana");
    player.BeginCareer();
    const Coach* coach = DataManager::instance->allCoaches.FindHumanCoach();
    const int firstSeason = Career().currentSeasonNumber;

    // Counts the match days up to the one that brings the new season, which is itself counted.
    // More than six means at least seven: six rounds and a cup day.
    int matches = 0;
    for (; Career().currentSeasonNumber == firstSeason; ++matches) {
        player.PlayMatchDay();
    }
    // One day more shows that the new season can be played, and that the season number has risen
    // by just one.
    player.PlayMatchDay();

    EXPECT_GT(matches, 6) << "six league rounds and the cup";
    EXPECT_EQ(Career().currentSeasonNumber, firstSeason + 1);
    EXPECT_TRUE(game.Shows(coach->MyTeam()->Name()));
    EXPECT_TRUE(DataManager::HasSavedGames()) << "the automatic save";
    // The observer was created before the career began, so it has seen the whole first season, the
    // one it reports as checked.
    invariants.Check();
    EXPECT_EQ(invariants.seasonsChecked, 1);
    EXPECT_EQ(invariants.failures, std::vector<std::string>());
}

TEST(Journeys, SaveRestartLoad) {
    GameDriver game("EN", TwoSmallCountries);
    Journey player(game);
    const Team* club = player.StartCareer("Ana");
    // Kept as a string because the club belongs to the world that the restart replaces. The loaded
    // club is another object, to be compared by name.
    const std::string clubName = club->ShortName();
    player.PlayMatchDay();
    const int day = Career().gameDay.currentCalendarDay;
    const std::string hub = game.Text();

    player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFONEXITBUTTON");
    game.Press("yesButton");
    // Typed with spaces around it and loaded below as "Our year", so saving must trim the name.
    player.SaveAs("  Our year ");
    game.WaitForView("MenuManager");
    game.Press("exitButton");
    game.Press("yesButton");
    ASSERT_TRUE(game.HasQuit());

    game.Restart();
    player.StartToMenu();
    player.LoadCareer("Our year");
    // The whole text of the hub is compared, so any figure that the save loses or changes shows up
    // here.
    EXPECT_EQ(game.Text(), hub);
    EXPECT_EQ(DataManager::instance->allCoaches.FindHumanCoach()->MyTeam()->ShortName(), clubName);
    player.PlayMatchDay();
    EXPECT_GT(Career().gameDay.currentCalendarDay, day);

    // A new career after a loaded one starts afresh, and cannot write over the other's save.
    player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFONEXITBUTTON");
    // Declines the save that the yes button led to earlier, and goes straight to the menu.
    game.Press("noButton");
    game.WaitForView("MenuManager");
    player.OpenNewGame();
    player.SetUpCoach("Bruno");
    player.BeginCareer();
    EXPECT_EQ(game.Text("coachName"), "Bruno");
    // A smaller calendar day shows that the calendar began again instead of running on from the
    // loaded career.
    EXPECT_LT(Career().gameDay.currentCalendarDay, day);
    EXPECT_EQ(DataManager::instance->saveFileName, "");
}
