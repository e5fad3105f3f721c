/*
 * Leads the coach screens through their states, with a Shoot at each: the event popup, the history
 * and the simulated news. The popups run as coroutines held by a RoutineOwner, so the test goes on
 * while they wait and ends each one by pressing its button. The history is visited twice, first
 * cleared and then filled by AddEvent.
 */
#include "driver/Tour.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "ui/ScreenController.h"

namespace {

TEST_F(Tour, CoachEvents) {
    Team* club = game.PrepareCareer();
    Coach* coach = club->MyCoach();
    RoutineOwner routines;
    for (const CoachEventType type : {CoachEventType::Invited, CoachEventType::Fired}) {
        routines.Start([&]() -> Routine { co_await Screens().ShowCoachEventView(type, coach, club); });
        const bool invited = type == CoachEventType::Invited;
        Shoot(invited ? "invited" : "fired");
        // An invitation is declined and a dismissal acknowledged, so the popup has its answer
        // before the next one starts.
        game.Press(invited ? "ButtonNo" : "ButtonOK");
    }

    coach->coachEvents.Clear();
    Screens().ShowCoachHistoryView(coach);
    Shoot("empty");
    game.Back();

    Competition* league = club->FindCompetition(CompetitionType::NationalLeague);
    coach->AddEvent(CoachEventType::CompetitionWon, league);
    routines.Start(Screens().AnnounceCoachEvents());
    Shoot("champions");
    game.Press("ButtonOK");

    using enum CoachEventType;
    for (const CoachEventType type :
         {Fired, Hired, Resigned, DivisionUp, DivisionDown, CompetitionSecond, CompetitionThird}) {
        coach->AddEvent(type, league, {.team = club, .division = club->MyDivision(league)});
    }
    // Added without a team or division, unlike the seven league events above.
    coach->AddEvent(CompetitionWon, club->FindCompetition(CompetitionType::NationalCup));
    Screens().ShowCoachHistoryView(coach);
    Shoot();
}

TEST_F(Tour, CoachNews) {
    game.PrepareCareer();
    RoutineOwner routines;
    routines.Start(Screens().ShowSimulatedCoachNews());
    Shoot();
    game.Back();
}

}  // namespace
