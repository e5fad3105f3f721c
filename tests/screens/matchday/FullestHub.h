#pragma once

#include "screens/matchday/LiveDay.h"

/// Opens the hub whose cards hold the most: the home club of the league's last match, in the lowest division, after a
/// loan, so with the interest's and the ticket's rows; both clubs in the table and with the longest names the editor
/// allows.
inline void ShowFullestHub(GameDriver& game, CompetitionType league) {
    game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .superLeague = true});
    LiveDay day{game};
    day.PairLeagueDay(nullptr, league);
    Match* match = day.data.allMatches.Last();
    for (Team* team : {match->homeTeam, match->awayTeam}) {
        team->SetName("Sociedade Esportiva Palmeirass");
        team->SetShortName("Manchester City");
        team->CompetitionData(match->competition)->leaguePosition = 13;
        team->CompetitionData(match->competition)->points = 108;
    }
    match->homeTeam->ApplyForLoan(200'000);
    Screens().ShowTeamView(match->homeTeam, match);
    game.WaitForView("TeamMainView");
}
