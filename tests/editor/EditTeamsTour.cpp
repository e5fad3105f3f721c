/*
 * Walks through the team editor by pressing named controls and calls Shoot or ShootAs at each
 * stop. The first tour goes from countries to clubs, then through search and sharing; the second
 * shares from the country list.
 */
#include "driver/Journey.h"
#include "driver/Tour.h"
#include "editor/IncomingFile.h"
#include "ui/ScreenController.h"

namespace {

/// The row of a country in the editor's list, in any language.
std::string CountryRow(GameDriver& game, const std::string& code) {
    const DbCountries& countries = LoadAndSavingTeams::instance->countries;
    const int row = game.FindRow("areas", countries.CountryAt(countries.FindCountryIndex(code))->Name());
    return "areas/" + std::to_string(row);
}

}  // namespace

TEST_F(Tour, Editor) {
    LocalClubsOf("ENG")[1]->players.clear();
    AddDuplicates("ARG", 2);
    LoadAndSavingTeams::instance->teams.appVersion = "0.9";
    LoadAndSavingTeams::instance->CommitTeams();
    Screens().ShowEditTeamsView();
    Shoot("countries");
    // The row is looked up by the country's name, because the order of the list may change with
    // the language.
    game.Press(CountryRow(game, "BRA"));
    Shoot("regions");
    game.Press("areas/1");
    Shoot("clubs");
    // Two steps back, from clubs over regions to countries, where the next row is looked up.
    game.Back();
    game.Back();
    game.Press(CountryRow(game, "ENG"));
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
