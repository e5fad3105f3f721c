#include "driver/Journey.h"
#include "driver/Tour.h"
#include "editor/IncomingFile.h"
#include "ui/ScreenController.h"

TEST_F(Tour, Editor) {
    LocalClubsOf("ENG")[1]->players.clear();
    LoadAndSavingTeams::instance->CommitTeams();
    Screens().ShowEditTeamsView();
    Shoot("countries");
    game.Press("areas/1");
    Shoot("regions");
    game.Press("areas/1");
    Shoot("clubs");
    game.Back();
    game.Back();
    game.Press("areas/2");
    game.Type("searchField", "a");
    Shoot("search");
    game.Press("shareButton");
    game.Press("teams/0/tick");
    game.Press("teams/2");
    Shoot("sharing");
    game.Press("shareOkButton");
    ShootAs("EditorShareFile");
}

TEST_F(Tour, EditorSharingCountries) {
    Screens().ShowEditTeamsView();
    game.Press("shareButton");
    game.Press("areas/1");
    Shoot("sharing-countries");
    game.Press("closeSharingButton");
    game.Press("areas/0");
    game.Press("shareButton");
    game.Press("shareOkButton");
    ShootAs("EditorShareNothing");
}
