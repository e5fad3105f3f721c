/*
 * Shoots the live match screens at moments that chance alone would seldom bring: a penalty, a
 * shoot-out and a sent-off keeper. The tests pair a day through LiveDay, kick off, play to a
 * chosen minute and then set the team's flags by hand, so the running match opens the view to be
 * shot. Flags are set after KickOff, which prepares both teams.
 */
#include "driver/Tour.h"
#include "screens/matchday/LiveDay.h"

TEST_F(Tour, LiveLeagueDay) {
    Team* club = game.PrepareCareer();
    LiveDay day(game);
    day.options.substitutionsAtHalfTime = false;
    day.options.penaltyFrequency = 0;
    club->MyCoach()->onVacation = true;
    day.PairLeagueDay(club);
    day.KickOff();
    day.PlayTo(67);
    // Until minute 67 cards and injuries could happen without a line-up stopping the play, as the
    // coach was away. He returns for the penalty, and further incidents are switched off.
    club->MyCoach()->onVacation = false;
    day.WithoutIncidents();
    Shoot();

    game.Press("pauseButton");
    Shoot();
    game.Press("okButton");

    club->teamMatch.waitingForInMatchPenalty = true;
    game.WaitForView("PenaltyView");
    game.Step(2);
    Shoot("choice");
    game.Press("takers/9");
    game.PassSeconds(4);
    Shoot("result");

    game.WaitForView("MatchResumeView");
    Shoot();
}

TEST_F(Tour, LiveShootout) {
    Team* club = game.PrepareCareer();
    LiveDay day(game);
    day.WithoutIncidents();
    day.options.goalFrequency = 0;
    day.options.substitutionsAtHalfTime = false;
    Team* guest = club->GetLeagueDivision(CompetitionType::NationalLeague)->teams.Next(club, true);
    guest->SetShortName("Wolverham Moors");
    guest->MyCoach()->SetName("Maximiliano de Albuquerque e Vasconcelos Magalhães");
    for (Player* player : guest->players) {
        player->SetName("Wellington Nascimento Oliveira");
    }
    const Match* tie = day.PairCupTie(club, guest, MatchType::CupSecondLeg);
    day.KickOff();
    club->teamMatch.hasRedCard = true;
    day.PlayTo(117);
    Shoot("extra-time");

    game.WaitForView("SubstitutionsView");
    game.Press("doneButton");
    game.WaitForView("PenaltyPlayersView");
    game.Press("takers/2");
    Shoot();
    game.Press("okButton");

    // The winner stands in the model first; the seconds after it give the screen time to show the
    // last kick.
    game.WaitUntil([=] { return tie->HasWinner(); });
    game.PassSeconds(4);
    Shoot("shoot-out");
    game.WaitForView("MatchResumeView");
    Shoot("shoot-out");
}

TEST_F(Tour, LiveSendingOff) {
    Team* club = game.PrepareCareer();
    LiveDay day(game);
    day.WithoutIncidents();
    day.options.substitutionsAtHalfTime = false;
    Match* match = day.PairLeagueDay(club);
    day.KickOff();
    day.PlayTo(30);
    Player* keeper = club->teamMatch.GetPlayer(PlayerList::Selected, 0);
    keeper->SetSuspended(1);
    keeper->playerMatch.sentOff = true;
    club->teamMatch.forcedSubstitution = club->teamMatch.hasRedCard = true;
    // Setting the flags adds no event, so the red card is entered in the match separately, at the
    // minute on the clock.
    club->GenerateMatchEvent(match, MatchEventType::RedCard, keeper, day.Minute());
    game.WaitForView("SubstitutionsView");
    game.PassSeconds(5);
    Shoot("red-card");
    // Pressing the sent-off keeper takes him away and leaves the goal empty for the second shot.
    game.Press("pitch/0");
    game.PassSeconds(5);
    Shoot("no-keeper");
}
