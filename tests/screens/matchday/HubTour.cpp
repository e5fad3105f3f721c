/*
 * Puts the team hub, its menus and match card, and the line-up screens into states worth seeing,
 * and calls Shoot at each one. The tests build a career through the game driver, change clubs,
 * matches or options directly in the model, then reach a view by pressing its controls or through
 * Screens(). WaitForView stands between opening a view and shooting it, so the order of state,
 * opening, wait and shot matters. The tests make no expectations of their own.
 */
#include "driver/Tour.h"
#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "platform/SceneManager.h"
#include "screens/matchday/FullestHub.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/ZubafonOptions.h"
#include "ui/PlayerIcons.h"
#include "ui/ScreenController.h"

namespace {

TEST_F(Tour, Hub) {
    Team* club = game.StartCareer();
    club->players[3]->SetInjured(4);
    club->players[8]->SetSuspended(1);
    club->players[5]->SetLockedFor(6);
    club->ApplyForLoan(200'000);
    game.WaitForView("TeamMainView");
    Shoot();
    // The word serves twice: "season" presses seasonButton and also labels the shot.
    for (const char* menu : {"season", "finance", "zubafon"}) {
        game.Press(std::string(menu) + "Button");
        Shoot(menu);
        game.Back();
    }
    game.Press("players/1");
    Shoot();
    game.PressText("GEN_SALARY");
    Shoot();
    game.Back();
    game.Back();
    ShowLockedLegend();
    Shoot("legend");
}

// The match card with the longest names a club may have, in the league with its table and in a cup's second leg.
TEST_F(Tour, HubMatchCard) {
    Team* club = game.PrepareCareer();
    LiveDay day{game};
    day.WithoutIncidents();
    Match* league = day.PairLeagueDay(club);
    // The flag asks for the side that is not the club's: when the club plays away it is true and
    // the home team comes back.
    Team* opponent = league->Side(league->awayTeam == club);
    for (Team* team : {club, opponent}) {
        team->SetName("Sociedade Esportiva Palmeirass");
        team->SetShortName("Manchester City");
        team->CompetitionData(league->competition)->leaguePosition = 13;
        team->CompetitionData(league->competition)->points = 108;
    }
    Screens().ShowTeamView(club, league);
    game.WaitForView("TeamMainView");
    Shoot("league");
    // The next hub has the same view name, so this one is closed before the wait that follows.
    game.Find<TeamMainView>()->Close();
    // The fullest card: at home after a loan, with the interest's and the ticket's rows.
    opponent->ApplyForLoan(200'000);
    Screens().ShowTeamView(opponent, league);
    game.WaitForView("TeamMainView");
    Shoot("league-home");
    game.Find<TeamMainView>()->Close();

    Match* secondLeg = day.PairCupTie(opponent, club, MatchType::CupSecondLeg);
    // PairCupTie creates only this day's ties, so no first leg was played and its goals are
    // written by hand.
    club->CompetitionData(secondLeg->competition)->goalsFirstLeg = 10;
    Screens().ShowTeamView(club, secondLeg);
    game.WaitForView("TeamMainView");
    Shoot("cup");
}

// A division named after its competition, in the fullest card.
TEST_F(Tour, HubMatchCardOfASuperLeague) {
    ShowFullestHub(game, CompetitionType::SuperLeague);
    Shoot("super-league");
}

TEST_F(Tour, HubForms) {
    game.StartCareer();
    game.WaitForView("TeamMainView");
    // Each row holds the menu's button, the item pressed in it and the shot's label. Every item
    // ends in ParametersView and three share a button, so only the label tells the shots apart.
    for (const auto& [button, item, state] : {std::array{"seasonButton", "COACHRANKING_TITLE", "coaches"},
                                              {"financeButton", "MENU_TEAMSEASONBALANCE", "balance"},
                                              {"zubafonButton", "TEAM_ZUBAFONSHOWPARAMETERSBUTTON", "career"},
                                              {"zubafonButton", "OPTIONS_LANGUAGEBUTTON", "language"},
                                              {"zubafonButton", "TEAM_ZUBAFONOPTIONSBUTTON", "options"}}) {
        game.Press(button);
        game.Press(item);
        game.WaitForView("ParametersView");
        Shoot(state);
        game.Back();
    }
}

TEST_F(Tour, LineUp) {
    Team* club = game.StartCareer();
    game.WaitForView("TeamMainView");
    game.Press("matchButton");
    game.Press("pitch/3");
    game.Press("pitch/9");
    game.PassSeconds(5);
    Shoot();
    game.Back();

    Match* match = DataManager::instance->allMatches.FindFirst(
        [club](const Match* candidate) { return candidate->homeTeam == club || candidate->awayTeam == club; });
    // Only the opponent is prepared by the computer; the club keeps the line-up its coach has just
    // left.
    match->Side(match->awayTeam == club)->PrepareMatchByComputer();
    match->PreMatch();
    ZubafonOptions::instance->yellowCardFrequency = 12;
    for (int minute = 1; minute <= 60; ++minute) {
        // Runs the first hour's events straight on the model, without the matches view or its
        // clock, so the line-up opened for minute 60 has a match behind it.
        match->CheckForMatchEvents(minute);
    }
    SceneManager::instance->routines.Start(Screens().ShowMatchSubstitutions(match, club, 60));
    Shoot("match");
}

}  // namespace
