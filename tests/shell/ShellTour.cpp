/*
 * Leads the program through its shell screens and takes a picture at each state worth seeing, from
 * the language choice to the questions on closing the window. It expects nothing itself: a test
 * fails only if a control or view cannot be reached. Options and data are often changed directly
 * between two pictures, to show states that would take long to play to, and the order of the steps
 * decides what each picture shows.
 */
#include "driver/Journey.h"
#include "driver/Tour.h"
#include "engine/DataManager.h"
#include "model/coach/Coach.h"
#include "model/database/LoadAndSavingTeams.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/quick/GameWindow.h"

TEST_F(Tour, ShellStart) {
    ZubafonOptions& options = *ZubafonOptions::instance;
    // Without a stored list of languages the start asks for one, which gives the first picture.
    options.savedLanguages.clear();
    game.Start();
    game.WaitForView("ParametersView");
    ShootAs("LanguageChoice");
    game.Press("backButton");
    // Long enough for the splash to show, and short enough that the menu has not yet replaced it.
    game.PassSeconds(1.5);
    Shoot();
    game.WaitForView("MenuManager");
    Shoot();
    game.Press("exitButton");
    ShootAs("MenuManager-quit");
    game.Press("noButton");

    options.extras = {.coachUnion = true, .sponsorship = true};
    options.mainMenuInfoTextCaption = "The new season's clubs are here";
    LoadAndSavingTeams::instance->teams.appVersion = "0.1";
    // The menu is already open when the values above change, so it has to be reset to show them.
    ViewStack::instance->Top()->ResetView();
    Shoot("full");
    game.Press("playButton");
    ShootAs("UsageInformation");
}

TEST_F(Tour, ShellNewGame) {
    Journey player(game);
    player.StartToMenu();
    player.OpenNewGame();
    Shoot();
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    // Changed in the store itself after the screen has opened, so the pictures that follow are
    // taken with only six valid clubs in Spain.
    store.countries.allCountries[store.countries.FindCountryIndex("ESP")].numberOfTeamsValid = 6;
    game.Press("countries/2");
    Shoot("partial");
    // The second press undoes the first, so the game goes on with the choice it had before the
    // picture.
    game.Press("countries/2");
    game.Press("yesButton");
    Shoot();
    game.Press("yesButton");

    player.NameCoach("Ana Ribeiro");
    ShootAs("CoachesView-question");
    game.Press("yesButton");
    game.PassSeconds(1);
    game.Press("teams/3");
    game.Press("addButton");
    // Far longer than the other names, to show how the rows cope with it.
    player.NameCoach("Maximiliano de Albuquerque Vasconcelos e Figueiredo");
    game.PassSeconds(1);
    Shoot("clubs");
    game.Press("teams/5");
    Shoot();
    game.Press("addButton");
    // Leaves the naming again so that an account can be recorded meanwhile. The screen opened next
    // has one to offer.
    game.Back();
    DataManager::instance->AddRecordedCoach("guid", "Bruno Falcato", "", "");
    game.Press("addButton");
    Shoot("recorded");
}

TEST_F(Tour, ShellCareer) {
    game.PrepareCareer(
        {.humanCoaches = {"Ana Ribeiro", "Maximiliano de Albuquerque Vasconcelos e Figueiredo", "Bruno"}});
    // Set before the view opens, so that it shows a coach on vacation beside those present.
    DataManager::instance->allCoaches.GetAllHumanCoaches().Last()->onVacation = true;
    Screens().ShowCoachesView(CoachManagerViewMode::InGame, {}, {});
    Shoot("inGame");
    game.Back();

    Screens().ShowSaveLoadView(true, {}, {});
    Journey(game).SaveAs("Road to the title");
    // Gives the save time to finish before the list is opened again. It then stands in row 1,
    // under the empty slot.
    game.PassSeconds(5);
    Screens().ShowSaveLoadView(true, {}, {});
    Shoot("save");
    game.Press("savedGames/1");
    Shoot();
    game.Back();
    game.Back();

    DataManager::instance->saveFileName.clear();
    // Makes the automatic save, so that the list for loading has it beside the named one.
    DataManager::instance->SaveGame(true);
    Screens().ShowSaveLoadView(false, {}, {});
    Shoot("load");
}

TEST_F(Tour, ShellWindowClose) {
    game.StartCareer();
    Journey player(game);
    player.ProceedToHub();
    GameWindow::instance->close();
    ShootAs("TeamMainView-close");
    // The question has to be answered before the line-up beneath it can be reached.
    game.Press("cancelButton");
    player.ConfirmLineUp();
    game.WaitForView("MatchesView");
    GameWindow::instance->close();
    ShootAs("MatchesView-close");
    game.Back();
}
