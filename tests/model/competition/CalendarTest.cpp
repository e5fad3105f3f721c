/*
 * Checks the league fixture tables for each division size, then the titles that the global
 * calendar gives its days. The fixture test rebuilds the matches from the places in the table and
 * keeps the pairs already played and a home and away string per team.
 */
#include <set>

#include <gtest/gtest.h>

#include "model/competition/Calendars.h"
#include "model/world/World.h"
#include "support/TestServices.h"

TEST(Fixtures, EveryPairMeetsAtBothGroundsWithoutLongRunsAtHomeOrAway) {
    for (int configuration = 0; configuration < NUM_DIVISION_CONFIGURATIONS; ++configuration) {
        const int teams = Calendars::divisionConfigurations[configuration];
        const auto& places = Calendars::AllLeagueRoundPositions()[configuration];
        SCOPED_TRACE(teams);
        std::set<std::pair<int, int>> played;
        std::vector<std::string> grounds(teams);
        // Each team meets every other twice, so six teams need 2 * 5 = 10 rounds.
        for (int round = 0; round < 2 * (teams - 1); ++round) {
            std::vector<int> teamAt(teams, -1);
            for (int team = 0; team < teams; ++team) {
                // Places count from 1, and neighbours meet: 1 with 2, 3 with 4. The odd place is
                // at home.
                teamAt.at(places[team][round] - 1) = team;
                grounds[team] += places[team][round] % 2 == 1 ? 'H' : 'A';
            }
            // A place left at -1 would mean that two teams share another one, and the pairs below
            // would be false.
            ASSERT_EQ(std::ranges::count(teamAt, -1), 0);
            for (int place = 0; place < teams; place += 2) {
                // The same pair with grounds swapped must be unplayed in the first half and played
                // in the second. For six teams the second half starts at round 5.
                EXPECT_EQ(played.contains({teamAt[place + 1], teamAt[place]}), round >= teams - 1);
                EXPECT_TRUE(played.insert({teamAt[place], teamAt[place + 1]}).second);
            }
        }
        for (const std::string& run : grounds) {
            // Four teams may have three home matches in a row, larger divisions only two.
            EXPECT_EQ(run.find(teams == 4 ? "HHHH" : "HHH"), std::string::npos) << run;
            EXPECT_EQ(run.find(teams == 4 ? "AAAA" : "AAA"), std::string::npos) << run;
        }
    }
    const auto& sixTeams = Calendars::AllLeagueRoundPositions()[2];
    EXPECT_EQ(sixTeams[1], (Calendars::RoundPositions{1, 4, 5, 5, 4, 2, 3, 6, 6, 3}));
    EXPECT_EQ(sixTeams[5], (Calendars::RoundPositions{4, 2, 3, 6, 6, 3, 1, 4, 5, 5}));
}

TEST(Calendar, NamesEachDayAndTheEndOfTheSeason) {
    TestServices services;
    World world;
    GlobalCalendar& calendar = world.properties.globalCalendar;
    calendar.Add({MatchType::League, CompetitionType::NationalLeague, CompetitionPhase::GroupStage, 3, false});
    calendar.Add({MatchType::League, CompetitionType::SuperLeague, CompetitionPhase::GroupStage, 1, false});
    // The number counts the ties of the round, not the clubs: 32 ties give "Round of 64" and 1
    // gives "Final".
    calendar.Add({MatchType::CupFirstLeg, CompetitionType::NationalCup, CompetitionPhase::FinalPhase, 32, false});
    calendar.Add({MatchType::CupSingleLeg, CompetitionType::NationalCup, CompetitionPhase::FinalPhase, 1, true});

    // Four days were added, so the fifth title is asked for one step past the last day.
    for (const char* title :
         {"League · Round 3", "World Super League · Round 1", "Cup · Round of 64", "Cup · Final", "End of season"}) {
        EXPECT_EQ(calendar.CurrentCalendarDayDesc(), title);
        ++world.properties.gameDay.currentCalendarDay;
    }
}
