/*
 * Plays the coaches screen through its controls, in a running career and during the set-up of a
 * new one, and compares what it shows with the coaches and recorded accounts that DataManager
 * holds. GameDriver presses and reads single controls, and Journey adds longer paths such as
 * naming a coach. Each test is one long sequence: a step relies on the rows and accounts that the
 * steps before it left behind.
 */
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "ui/ScreenController.h"

TEST(Coaches, DuringACareerOneOfSeveralPresentCoachesMayLeaveAndNoMoreJoinThanADivisionHasClubs) {
    GameDriver game;
    // Four clubs to a division is the limit met further down: Ana and Bruno are there from the
    // start, Carla and Duarte make four, and the add button goes.
    Team* anasClub = game.PrepareCareer({.humanCoaches = {"Ana", "Bruno"}, .teamsPerDivision = 4});
    Coach* ana = anasClub->MyCoach();
    Screens().ShowCoachesView(CoachManagerViewMode::InGame, {}, {});
    EXPECT_FALSE(game.IsVisible("playButton"));
    for (const char* control : {"coaches/0/removeButton", "coaches/1/removeButton", "coaches/1/vacationButton"}) {
        EXPECT_TRUE(game.IsVisible(control)) << control;
    }

    // With Bruno on vacation Ana is the only coach present, so she can neither leave nor take a
    // vacation. Bruno keeps his vacation button, the way back for him.
    game.Press("coaches/1/vacationButton");
    EXPECT_FALSE(game.IsVisible("coaches/0/removeButton"));
    EXPECT_FALSE(game.IsVisible("coaches/0/vacationButton"));
    EXPECT_FALSE(game.IsVisible("coaches/1/removeButton"));
    EXPECT_TRUE(game.IsVisible("coaches/1/vacationButton"));
    EXPECT_TRUE(game.IsVisible("coaches/1/inVacation"));

    Journey player(game);
    for (const char* name : {"Carla", "Duarte"}) {
        game.Press("addButton");
        player.NameCoach(name);
        game.WaitForView("CoachesView");
    }
    EXPECT_EQ(game.RowCount("coaches"), 4);
    // A coach who joins during a career starts without a club.
    EXPECT_EQ(DataManager::instance->allCoaches.FindFirst([](const Coach* coach) { return coach->Name() == "Duarte"; })
                  ->MyTeam(),
              nullptr);
    EXPECT_FALSE(game.IsVisible("addButton"));
    // Bruno is still away, but Carla and Duarte are present, so Ana may go.
    EXPECT_TRUE(game.IsVisible("coaches/0/removeButton"));

    // Copied before she leaves, because her coach object has lost its GUID by the end of the test.
    const std::string anasGuid = ana->MyGUID();
    game.Press("coaches/0/removeButton");
    EXPECT_EQ(game.RowCount("coaches"), 3);
    // Removal takes the player away, not the coach: the same object stays in charge of the club,
    // so the pointer can still be used.
    EXPECT_FALSE(ana->human);
    EXPECT_EQ(anasClub->MyCoach(), ana);
    EXPECT_TRUE(game.IsVisible("addButton"));

    // Her account is offered again, and she comes back as a coach of her own: one coach to the account.
    game.Press("addButton");
    game.Press("recordedCoaches/" + std::to_string(game.FindRow("recordedCoaches", "Ana")));
    game.WaitForView("CoachesView");
    EXPECT_EQ(game.RowCount("coaches"), 4);
    EXPECT_EQ(std::ranges::count_if(DataManager::instance->allCoaches,
                                    [&](Coach* coach) { return coach->MyGUID() == anasGuid; }),
              1);
    EXPECT_TRUE(ana->MyGUID().empty());
}

TEST(Coaches, TheClubQuestionComesAgainAsAskedAndACoachLeftAtTheClubChoiceOrNamedTwiceIsRecordedOnce) {
    GameDriver game;
    Journey player(game);
    player.StartToMenu();
    player.OpenNewGame();
    game.Press("yesButton");
    // Looks DataManager up at each call and captures nothing, so it also counts correctly after
    // the restarts below.
    const auto recordedAs = [](const std::string& name) {
        return std::ranges::count(DataManager::instance->allRecordedCoaches, name, &Account::coachName);
    };

    // He means to choose his club, then thinks better of it at the list of clubs.
    player.NameCoach("Ana");
    ASSERT_TRUE(game.Shows("FLAG_CHOOSE_INITIAL_TEAM"));
    EXPECT_EQ(game.Property("checkBoxButton", "checked"), "true");
    game.Press("yesButton");
    game.WaitUntil([&] { return game.IsVisible("teams"); }, "the club choice");
    game.Back();
    // Backing out at the list of clubs must undo the naming too, leaving neither a row nor a
    // recorded account.
    EXPECT_EQ(game.RowCount("coaches"), 0);
    EXPECT_EQ(recordedAs("Ana"), 0);

    // Asked again, he takes a club drawn for him; the same name typed again is the same coach.
    game.Press("addButton");
    player.NameCoach("Ana");
    ASSERT_TRUE(game.Shows("FLAG_CHOOSE_INITIAL_TEAM"));
    game.Press("noButton");
    game.WaitForView("CoachesView");
    EXPECT_EQ(game.RowCount("coaches"), 1);
    EXPECT_EQ(recordedAs("Ana"), 1);
    game.Press("addButton");
    // The leading space does not make a new name: it is dropped before the comparison.
    player.NameCoach(" Ana");
    EXPECT_TRUE(game.Shows("COACH_ALREADY_IN_GAME"));
    game.Press("okButton");
    EXPECT_EQ(game.RowCount("coaches"), 1);
    EXPECT_EQ(recordedAs("Ana"), 1);

    // The next set-up asks the first coach again, and once the box is cleared no more.
    for (const auto [asked, clears] : {std::pair{true, false}, {true, true}, {false, false}}) {
        game.Restart();
        player.StartToMenu();
        player.OpenNewGame();
        game.Press("yesButton");
        player.NameCoach("Bruno");
        EXPECT_EQ(game.Shows("FLAG_CHOOSE_INITIAL_TEAM"), asked);
        if (asked) {
            EXPECT_EQ(game.Property("checkBoxButton", "checked"), "true");
            if (clears) {
                game.Press("checkBoxButton");
            }
            game.Press("noButton");
        }
        game.WaitForView("CoachesView");
        EXPECT_EQ(recordedAs("Bruno"), 1);
    }
}
