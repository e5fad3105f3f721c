/*
 * Opens the screens of a season one after another on a prepared career and shoots each, in three
 * states: part way through a season, before anything has been played, and with honours to show. A
 * Show call that returns a routine is handed to the RoutineOwner of the test; the others open
 * their screen by the call alone. Competitions are looked up through the club or the world's list,
 * so the career has to be prepared first.
 */
#include "driver/Tour.h"
#include "model/world/WorldObjects.h"
#include "screens/season/FastForward.h"
#include "ui/ScreenController.h"

TEST_F(Tour, SeasonUnderWay) {
    Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .superLeague = true});
    FastForward(game, 0, 22);
    Competition* league = club->FindCompetition(CompetitionType::NationalLeague);
    RoutineOwner routines;

    routines.Start(Screens().ShowStandingsView(league, 0, club));
    game.PassSeconds(1);
    Shoot();
    game.Back();
    Screens().ShowCupDrawView(club->FindCompetition(CompetitionType::NationalCup), club);
    Shoot();
    game.Back();
    routines.Start(Screens().ShowBestStrikersView(league, 0));
    Shoot();
    game.Back();
    Screens().ShowBestStrikersAllTimeView(club);
    Shoot();
    game.Back();

    // The club is compared with its first opponent in its own calendar, so the two are sure to
    // share a match.
    Team* opponent = club->teamSeason.calendar[0].opponent;
    std::vector<CalendarTableEntry> table;
    for (const GlobalCalendarEntry& day : World::instance->properties.globalCalendar) {
        // Days of other competitions are skipped. Each league day gives one row that pairs the
        // club's entry with the opponent's, in the order in which both clubs are passed to the
        // screen.
        if (day.competitionType == CompetitionType::NationalLeague) {
            table.emplace_back(club->teamSeason.calendar.FindEntry(day), opponent->teamSeason.calendar.FindEntry(day));
        }
    }
    Screens().ShowLeagueCalendar(club, opponent, table);
    Shoot();
}

TEST_F(Tour, SeasonNotBegun) {
    Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .teamsPerDivision = 4});
    RoutineOwner routines;

    // Without a competition the screen has to show its empty state instead of failing.
    routines.Start(Screens().ShowBestStrikersView(nullptr, 0));
    Shoot("empty");
    Screens().ShowLeagueCalendar(club, World::instance->allTeams[0], {});
    Shoot("empty");
    Screens().ShowTitlesView(nullptr);
    Shoot("empty");
    Screens().ShowTitlesPopUp(club->MyCoach());
    Shoot("empty");
    Screens().ShowCupDrawView(
        World::instance->allCompetitions.FindCompetition(CompetitionType::InternationalLeague, nullptr), club);
    Shoot("international");
}

TEST_F(Tour, SeasonHonours) {
    Team* club = game.PrepareCareer({.humanCoaches = {"Ana Ribeiro"}, .teamsPerDivision = 4});
    FastForward(game, 2, 6);
    Competition* league = club->FindCompetition(CompetitionType::NationalLeague);
    RoutineOwner routines;

    routines.Start(Screens().ShowEndSeasonView(league, club, 0));
    Shoot("league");
    routines.Start(Screens().ShowEndSeasonView(club->FindCompetition(CompetitionType::NationalCup), club, 0));
    Shoot("cup");
    Screens().ShowTitlesView(league);
    Shoot();
    // The first press brings up the wins by coach, the second picks the first row there, so their
    // order matters.
    game.Press("coachWinsButton");
    Shoot("coaches");
    game.Press("coachWins/0");
    Shoot();
    Screens().ShowLastYearWinnersView(0);
    Shoot();
}
