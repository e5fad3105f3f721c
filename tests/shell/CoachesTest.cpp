#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "ui/ScreenController.h"

TEST(Coaches, DuringACareerOneOfSeveralPresentCoachesMayLeaveAndNoMoreJoinThanADivisionHasClubs) {
    GameDriver game;
    Team* anasClub = game.PrepareCareer({.humanCoaches = {"Ana", "Bruno"}, .teamsPerDivision = 4});
    Coach* ana = anasClub->MyCoach();
    Screens().ShowCoachesView(CoachManagerViewMode::InGame, {}, {});
    EXPECT_FALSE(game.IsVisible("playButton"));
    for (const char* control : {"coaches/0/removeButton", "coaches/1/removeButton", "coaches/1/vacationButton"}) {
        EXPECT_TRUE(game.IsVisible(control)) << control;
    }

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
    EXPECT_EQ(DataManager::instance->allCoaches.FindFirst([](const Coach* coach) { return coach->Name() == "Duarte"; })
                  ->MyTeam(),
              nullptr);
    EXPECT_FALSE(game.IsVisible("addButton"));
    EXPECT_TRUE(game.IsVisible("coaches/0/removeButton"));

    const std::string anasGuid = ana->MyGUID();
    game.Press("coaches/0/removeButton");
    EXPECT_EQ(game.RowCount("coaches"), 3);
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
