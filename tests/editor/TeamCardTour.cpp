/*
 * Opens the club card, the club and player forms and the conflict card one state after another and
 * takes a shot of each. The tests move by presses and Back, so every step relies on the view the
 * one before it left open. The forms take a club by its place in the local list, the card by
 * reference.
 */
#include "driver/Tour.h"
#include "editor/IncomingFile.h"
#include "editor/cards/TeamInfoView.h"
#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/NewTeamsPopUp.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

// The pointer must lead into AllTeams itself, not to a copy, as the place is its distance from the
// first club: the third club gives 2.
int IndexOf(const DbTeam* club) {
    const std::vector<DbTeam>& all = LoadAndSavingTeams::instance->teams.AllTeams;
    return static_cast<int>(club - all.data());
}

}  // namespace

TEST_F(Tour, TeamCard) {
    DbTeam* club = LocalClubsOf("BRA")[0];
    club->longName = "Sociedade Esportiva e Recreativa Vila Nova";
    Screens().ShowTeamInfoView(*club, {});
    Shoot();
    club->players.resize(12);
    Screens().ShowTeamInfoView(*club, {});
    Shoot("invalid");
}

TEST_F(Tour, TeamForms) {
    const DbTeam* club = LocalClubsOf("BRA")[0];
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    Shoot("edit");
    game.Back();
    // A place of -1 stands for no existing club, so the form comes up for a new one.
    Screens().ShowEditTeamCard(-1, {}, {}, {}, -1, -1);
    Shoot("new");
    game.Press("countryButton");
    Shoot("countries");
    game.PressText(Translate("NAC_BRA"));
    Shoot("regions");
    game.Back();
    game.Back();
    Screens().ShowEditPlayerCard(IndexOf(club), 0, {}, {});
    Shoot();
    game.Press("transferButton");
    ShootAs("CountryRegionTeamPopUp-transfer");
    game.PressText(Translate("NAC_ENG"));
    ShootAs("CountryRegionTeamPopUp-clubs");
}

TEST_F(Tour, TeamConflictCard) {
    std::vector<DbTeam> clubs = OneClubOfEachKind();
    OpenTeamFile(game, TeamFile::Write(SharedFile(clubs)));
    game.WaitForView("PackageLoadedPopUp");
    game.Press("yesButton");
    game.Press("areas/0");
    game.Press("teams/0");
    ShootAs("TeamInfoView-conflict");
    game.Back();
    game.Press("teams/1");
    ShootAs("TeamInfoView-new");
    game.Back();
    const auto& resolutions = LoadTeamsConflicts::instance->teamsResolution;
    const auto same = std::ranges::find(resolutions, TeamsResolution::Status::Same, &TeamsResolution::status);
    ZubView::OpenWith<TeamInfoView>([&](TeamInfoView& card) {
        // The place of the first club found to be the same. The shared file has to hold one, since
        // the end of the list would give a place past the last resolution.
        const int index = static_cast<int>(same - resolutions.begin());
        card.InitializeInConflitMode({.review = game.Find<NewTeamsPopUp>(), .teamResolutionIndex = index});
    });
    ShootAs("TeamInfoView-same");
}
