/*
 * Tests competitions on a small world of numbered clubs: dealing into divisions, table order,
 * going up and down, qualification, cup draws, winners and names. The fixture creates clubs on
 * demand, weaker with each number, so an expected list such as "1 2 3" can be read as an order of
 * strength. Most tests build a league or cup, run one step of the season on it and compare the
 * clubs' numbers. No matches are played; where results matter, a test writes them into the clubs'
 * competition data or names the winner itself.
 */
#include <gtest/gtest.h>

#include "model/world/WorldObjects.h"
#include "platform/Enums.h"
#include "support/TestServices.h"

namespace {

/// One country of clubs without players. Club "1" is the strongest, then "2", and so on.
class Competitions : public testing::Test {
protected:
    Team* AddClub(Region* region = nullptr) {
        // Taken before the club is created, so the first club is "1" with level 100 - 1 = 99 and
        // the tenth has 90.
        const int rank = world.allTeams.Count() + 1;
        const std::string name = std::to_string(rank);
        Team* team = world.allTeams.Create(name, rank, name, name, Color(), Color(), 100 - rank, ListOfPlayers(),
                                           country, region);
        team->averageSkill = team->initLevel;
        team->SetCoach(world.allCoaches.Create("Coach " + name, team->initLevel));
        country->AddActiveTeam(team);
        return team;
    }

    Competition* Create(CompetitionType type, int numClubs, CompetitionSubtype subtype = CompetitionSubtype::None) {
        Competition* competition = world.allCompetitions.Create(type, subtype, "", nullptr, nullptr, country, nullptr);
        for (int i = 0; i < numClubs; ++i) {
            // Takes existing clubs first and creates only those still lacking. A cup of 8 after a
            // league of 8 therefore has the same clubs, and a later, larger competition adds to
            // them.
            competition->AddTeam(i < world.allTeams.Count() ? world.allTeams[i] : AddClub());
        }
        // Comes after the clubs have been added, since their number decides what the competition
        // looks like or whether it exists at all.
        competition->Initialize();
        return competition;
    }

    /// Divisions of eight, two going up and down, with the tables in order of strength.
    Competition* League(int numClubs) {
        // Must be set before the league is created, so that its clubs are dealt out in eights.
        world.properties.divConfigIndex[EnumIndex(CompetitionType::NationalLeague)] = 3;
        Competition* league = Create(CompetitionType::NationalLeague, numClubs);
        league->divisions.PostDay();
        return league;
    }

    // Goes by order of creation, so a club keeps its number wherever it stands in a table.
    Team* Club(int rank) const { return world.allTeams[rank - 1]; }
    // The coach must have had at least one event by then.
    CoachEventType LastEvent(int rank) const { return Club(rank)->MyCoach()->coachEvents.Last()->coachEventType; }

    static std::string Names(const ListOfTeams& teams) {
        std::string names;
        for (const Team* team : teams) {
            names += (names.empty() ? "" : " ") + team->Name();
        }
        return names;
    }

    TestServices services;
    World world;
    // The order of these members matters: the federation is built from the confederation, and the
    // country from both.
    Confederation* confederation = world.allConfederations.Create("UEFA", "Europe");
    RegionalFederation* federation =
        confederation->AddRegionalFederation(std::make_unique<RegionalFederation>(confederation, "WEST", "West"));
    Country* country = world.allCountries.Create(confederation, federation, "ENG", true);
};

TEST_F(Competitions, ClubsAreCountedUpTheHierarchy) {
    AddClub();
    AddClub();
    // AddClub puts clubs into whatever country points to, so the third club belongs to the second
    // country.
    country = world.allCountries.Create(confederation, federation, "ESP", false);
    AddClub();

    EXPECT_TRUE(confederation->isActive);
    EXPECT_EQ(confederation->numActiveRegionalFederations, 1);
    EXPECT_EQ(confederation->numActiveCountries, 2);
    EXPECT_EQ(confederation->numActiveTeams, 3);
    EXPECT_EQ(federation->numActiveCountries, 2);
}

// Of 27 clubs, 3 * 8 = 24 find a place and the last three wait outside.
TEST_F(Competitions, ALeagueIsDealtIntoDivisionsWithFallingTargetSkills) {
    const Competition* league = League(27);
    country->Initialize();

    ASSERT_EQ(league->divisions.Count(), 3);
    EXPECT_EQ(Names(league->supernumeraryTeams), "25 26 27");
    // The targets fit the level 99 of the best club, scaled by the places from here down to the
    // last of 24: 99 * 17 / 24 gives 70 for place 8, and 99 * 8 / 24 gives 33 for place 17, the
    // first of the third division.
    EXPECT_EQ(league->divisions[0]->GetTargetSkillForPosition(8), 70);
    EXPECT_EQ(league->divisions[2]->GetTargetSkillForPosition(1), 33);
    // Place 20 does not exist in a division of eight; the target then stops at 1 instead of going
    // below it.
    EXPECT_EQ(league->divisions[2]->GetTargetSkillForPosition(20), 1);
    // A club outside the divisions has its own level as its target.
    EXPECT_EQ(Club(27)->TargetPlayerSkill(), Club(27)->initLevel);
}

// Seven clubs do not fill one division of eight, and one club cannot play a cup. Such a
// competition must vanish from the world's list and from the lists of its clubs.
TEST_F(Competitions, TooFewClubsMakeNoCompetition) {
    League(7);
    Create(CompetitionType::NationalCup, 1);

    EXPECT_TRUE(world.allCompetitions.IsEmpty());
    EXPECT_TRUE(Club(1)->MyCompetitions().IsEmpty());
}

TEST_F(Competitions, TargetSkillsAreSpreadOverSmallAndLargeCountries) {
    // With ten clubs the target falls evenly, by a tenth of 80 per place, down to 8 for the last.
    Create(CompetitionType::NationalCup, 10)->allCompetitionTeams.ComputeTargetSkills(80);
    EXPECT_EQ(Club(1)->TargetPlayerSkill(), 80);
    EXPECT_EQ(Club(10)->TargetPlayerSkill(), 8);

    // With sixty clubs the fall is confined to the end: clubs 1 and 51 both get 19, club 52 gets
    // 19 * 9 / 10 = 17 and club 60 gets 19 / 10 = 1, both rounded down.
    Create(CompetitionType::NationalCup, 60)->allCompetitionTeams.ComputeTargetSkills(10);
    EXPECT_EQ(Club(1)->TargetPlayerSkill(), 19);
    EXPECT_EQ(Club(51)->TargetPlayerSkill(), 19);
    EXPECT_EQ(Club(52)->TargetPlayerSkill(), 17);
    EXPECT_EQ(Club(60)->TargetPlayerSkill(), 1);
}

// Each assignment replaces the whole record, so fields not named return to their defaults. Club 8
// leads on points, 7 on a difference of 2 and 6 on five goals. Clubs 5 and 4 are level but for the
// win. Clubs 3, 1 and 2 have no points and go by former place, where club 1 still has the 1 that
// League gave it.
TEST_F(Competitions, TheTableGoesByPointsDifferenceGoalsWinsAndFormerPlace) {
    Competition* league = League(8);
    *Club(8)->CompetitionData(league) = {.points = 4};
    *Club(7)->CompetitionData(league) = {.points = 3, .goalsFor = 2};
    *Club(6)->CompetitionData(league) = {.points = 3, .goalsFor = 5, .goalsAgainst = 4};
    *Club(5)->CompetitionData(league) = {.points = 3, .matchesWon = 1, .goalsFor = 1};
    *Club(4)->CompetitionData(league) = {.points = 3, .goalsFor = 1};
    *Club(3)->CompetitionData(league) = {.leaguePosition = 0};
    *Club(2)->CompetitionData(league) = {.leaguePosition = 1};

    league->divisions.PostDay();

    EXPECT_EQ(Names(league->divisions[0]->teams), "8 7 6 5 4 3 1 2");
    // Positions in the table count from 1.
    EXPECT_EQ(Club(6)->CompetitionData(league)->leaguePosition, 3);
}

// Two divisions of eight and one club waiting. Clubs 7 and 8 change places with 9 and 10, but only
// club 16 drops out of the second division, because 17 is the only club to take a place there.
TEST_F(Competitions, ClubsGoUpAndDownAndTheLowestPlacedLeaveTheLeague) {
    Competition* league = League(17);

    league->EndOfSeason();

    EXPECT_EQ(Names(league->divisions[0]->teams), "1 2 3 4 5 6 9 10");
    EXPECT_EQ(Names(league->divisions[1]->teams), "7 8 11 12 13 14 15 17");
    EXPECT_EQ(Names(league->supernumeraryTeams), "16");
    EXPECT_TRUE(Club(16)->IsOutsideNationalLeagues());
    EXPECT_EQ(LastEvent(8), CoachEventType::DivisionDown);
    EXPECT_EQ(LastEvent(9), CoachEventType::DivisionUp);
    EXPECT_EQ(LastEvent(16), CoachEventType::Excluded);
    EXPECT_EQ(LastEvent(17), CoachEventType::DivisionUp);
}

TEST_F(Competitions, AHumanClubIsFirstToJoinTheLeague) {
    Competition* league = League(12);
    // Two places come free in the only division and four clubs wait, 9 to 12. The human club 12
    // gets the first place although it is the weakest, and club 9 the other.
    Club(12)->MyCoach()->human = true;

    league->EndOfSeason();

    EXPECT_EQ(Names(league->divisions[0]->teams), "1 2 3 4 5 6 12 9");
}

TEST_F(Competitions, QualifiersStayInTheInternationalCupsForTheNextSeason) {
    Competition* league = League(16);
    Competition* first = Create(CompetitionType::InternationalLeague, 0, CompetitionSubtype::ChampionsLeague);
    Competition* second = Create(CompetitionType::InternationalLeague, 0, CompetitionSubtype::EuropaLeague);
    league->AddCompetitionQualification(1, 4, 0.25F, first, nullptr);
    league->AddCompetitionQualification(3, 4, 0.25F, second, first);
    league->AddCompetitionQualification(4, 4, 0.25F, second, first);  // More places than clubs are left.
    // Club 16 does not qualify, so it must be gone once the cup has been filled for the next
    // season.
    first->AddTeam(Club(16));

    // Ends the season of the whole list, cups included. The new qualifiers must survive that and
    // not be cleared with last season's clubs, and no club may be in both cups.
    world.allCompetitions.EndOfSeason();

    EXPECT_EQ(Names(first->allCompetitionTeams), "1 2");
    EXPECT_EQ(Names(second->allCompetitionTeams), "3 4 5");
    EXPECT_FALSE(first->HasTeam(Club(16)));
}

TEST_F(Competitions, TableZonesAnnounceWhatTheEndOfTheSeasonDoes) {
    // Writes the first letter of each zone type per position. It starts at position 0, which is no
    // place in the table and gives the leading N, so a division of eight yields nine groups.
    const auto zones = [](const Division* division) {
        std::string marks;
        for (int position = 0; position <= division->teams.Count(); ++position) {
            for (const StandingsPositionType type : division->GetStandingsPositionTypes(position)) {
                marks += EnumName(type).front();
            }
            marks += ' ';
        }
        return marks;
    };
    // Three full divisions and one club waiting: two clubs go down from each of the upper
    // divisions but only one from the last. Place 7 of the first division is in two zones at once,
    // hence "RQ".
    Competition* league = League(25);
    league->AddCompetitionQualification(7, 7, 0, Create(CompetitionType::InternationalLeague, 0), nullptr);

    EXPECT_EQ(zones(league->divisions[0]), "N Q Q Q Q Q Q RQ R ");
    EXPECT_EQ(zones(league->divisions[1]), "N P P N N N N R R ");
    EXPECT_EQ(zones(league->divisions[2]), "N P P N N N N N R ");
}

TEST_F(Competitions, ASoleDivisionSendsDownOnlyAsManyClubsAsWaitToComeIn) {
    struct Case {
        int clubs;
        const char* zones;
    };
    // With 8 clubs nobody waits and nobody goes down, and with 9 one does. With 12 four clubs
    // wait, but no more than two go down.
    for (const auto [clubs, zones] :
         {Case{8, "N N N N N N N N N "}, {9, "N N N N N N N N R "}, {12, "N N N N N N N R R "}}) {
        std::string marks;
        const Division* division = League(clubs)->divisions[0];
        for (int position = 0; position <= division->teams.Count(); ++position) {
            marks += EnumName(division->GetStandingsPositionTypes(position).front()).front();
            marks += ' ';
        }
        EXPECT_EQ(marks, zones) << clubs << " clubs";
    }
}

TEST_F(Competitions, ACupDrawBringsTheFieldDownToAPowerOfTwo) {
    struct Case {
        int clubs, firstRound, playing;
    };
    // Twenty clubs are four too many for sixteen, so four ties with 8 clubs are played and 12
    // clubs skip the round. In general 2 * (clubs - next lower power of two) play: 2 * (3 - 2) = 2
    // for three clubs, and 2 * (16 - 8) = 16, the whole field, for sixteen.
    for (const auto [clubs, firstRound, playing] : {Case{20, 16, 8}, {16, 8, 16}, {3, 2, 2}, {2, 1, 2}, {0, 0, 0}}) {
        Competition* cup = Create(CompetitionType::NationalCup, clubs);
        cup->BeginSeason();
        ListOfTeams& field = cup->PhaseTeams(CompetitionPhase::FinalPhase);
        field.SortByCupOrder(cup);

        EXPECT_EQ(cup->FirstRoundPlayed(CompetitionPhase::FinalPhase), firstRound);
        EXPECT_EQ(cup->GetTeamsInCupState(IsInCup::SkipNext).Count(), clubs - playing);
        for (int i = 0; i < clubs; ++i) {
            // After the sort the clubs that play come first and are numbered from 0; those that
            // skip the round have -1.
            EXPECT_EQ(field[i]->CompetitionData(cup)->cupOrder, i < playing ? i : -1);
        }
    }
}

TEST_F(Competitions, WinnersAreRecordedAndPaid) {
    Competition* league = League(8);
    Competition* cup = Create(CompetitionType::NationalCup, 8);
    // Club 5 is not the league's leader, so a mix-up of the two winners would show.
    cup->DeclareFinalPhaseWinner(Club(5), Club(6));
    world.allCompetitions.CheckWinners();

    ASSERT_EQ(league->lastWinners.Count(), 1);
    ASSERT_EQ(cup->lastWinners.Count(), 1);
    // The league takes its podium from the table, third place included. The cup knows only the two
    // finalists, so it has no third place.
    EXPECT_EQ(league->lastWinners[0].podium.GetThird().MyTeam(), Club(3));
    EXPECT_FALSE(cup->podium.HasPlace(3));
    EXPECT_EQ(Names(world.allTeams.GetAllTeamsWithThisCompetitionWonSorted(cup)), "5");
    EXPECT_EQ(Club(1)->MyCoach()->competitionsWon.Get(league), 1);
    EXPECT_EQ(Club(5)->MyCoach()->coachEvents.Last()->prizeMoney, 5'000'000);
    EXPECT_TRUE(world.allCompetitions.GetActiveCompetitionsByPhase(CompetitionPhase::FinalPhase).IsEmpty());
}

TEST_F(Competitions, ClubsWithARegionComeFirstInTheInitialOrder) {
    AddClub();
    AddClub(country->AddRegion(std::make_unique<Region>(country, "S", "South", "Southern Shield")));
    AddClub(country->AddRegion(std::make_unique<Region>(country, "N", "North", "Northern Shield")));
    ListOfTeams teams = country->myTeams;

    teams.SortByInitOrder(true);
    // With true, clubs with a region come first, North before South, although club 2 is stronger
    // than 3. With false only strength counts.
    EXPECT_EQ(Names(teams), "3 2 1");
    teams.SortByInitOrder(false);
    EXPECT_EQ(Names(teams), "1 2 3");
    EXPECT_EQ(Names(teams.SortByCountryRegionName()), "3 2 1");
}

TEST_F(Competitions, NamesFollowTheLanguageWhicheverListIsToldFirst) {
    const Competition* league = League(16);
    EXPECT_EQ(league->GetName(true), "England\nLeague");
    EXPECT_EQ(league->divisions[1]->GetName(), "England · Division 2");

    LanguageController::instance->SetLanguage("ES");
    // Competitions are told before the countries whose names they contain. A name put together
    // from a country's old name would still say "England" here.
    world.allCompetitions.LanguageChanged();
    world.allDivisions.LanguageChanged();
    world.allCountries.LanguageChanged();

    EXPECT_EQ(league->GetName(true), "Liga\nde Inglaterra");
    EXPECT_EQ(league->divisions[1]->GetName(), "Inglaterra · 2.ª División");
}

}  // namespace
