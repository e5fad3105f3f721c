/*
 * Checks single clubs in a hand-made world: names, squad counters, skills and money at the start,
 * coaches, and the season's calendar. Clubs come from the fixture with 2 keepers and 18
 * midfielders, the keepers first, and a test changes them directly, without playing matches. The
 * world owns players, coaches and clubs, so pointers stay valid after they leave a list.
 */
#include "model/ClubFixture.h"

using Clubs = ClubFixture;

TEST_F(Clubs, ARenamingIsCutAndCanBeUndone) {
    Team* club = NewClub();
    club->SetName("Associação Desportiva Recreativa do Vale");
    // The cut is at 30 characters, not bytes: the two accented letters take two bytes each, so
    // this name has 32 bytes. The short name stays as it was.
    EXPECT_EQ(club->Name(), "Associação Desportiva Recreati");
    EXPECT_EQ(club->ShortName(), "Club 1");

    club->SetName("Club 1");
    // Going back to the first name counts as no change. On screen its space becomes a no-break
    // space.
    EXPECT_FALSE(club->ChangedName());
    EXPECT_EQ(club->ScreenName(), "Club\u00A01");
}

TEST_F(Clubs, CountersFollowTheSquadAndNothingElse) {
    Team* club = NewClub();
    Team* other = NewClub();

    // A striker joins and a keeper leaves, so 20 + 1 - 1 = 20 players remain, and the raise goes
    // to the striker, now last. Removing another club's player and clearing a copy must leave the
    // counters alone.
    club->players.Add(NewPlayer(PlayerPosition::Striker));
    club->players.RemoveAt(0);
    club->players.Last()->SetSalary(12'300);
    EXPECT_FALSE(club->players.Remove(other->players[0]));
    ListOfPlayers copy = club->players;
    copy.Clear();

    EXPECT_EQ(club->NumPlayersTotal(), 20);
    ExpectInStep(club);
    ExpectInStep(other);

    const Player* released = club->players[0];
    club->players.Clear();
    ExpectInStep(club);
    EXPECT_EQ(released->MyTeam(), nullptr);
}

TEST_F(Clubs, AvailablePlayersAreCopiedUpToALimit) {
    const ListOfPlayers& squad = NewClub()->players;
    squad[0]->SetInjured(1);
    squad[2]->SetSuspended(1);

    const ListOfPlayers fit(squad, 3, true);

    // Players 0 and 2 are unfit, so the first three available are 1, 3 and 4.
    EXPECT_THAT(std::vector(fit.begin(), fit.end()), testing::ElementsAre(squad[1], squad[3], squad[4]));
}

TEST_F(Clubs, ANewCareerGivesSkillsNearTheTargetAndSevenSalaryBills) {
    Team* club = NewClub();
    club->SetTargetPlayerSkill(82);

    club->Initialize();

    for (const Player* player : club->players) {
        // The allowed range is 3 below to 2 above the target of 82.
        EXPECT_TRUE(player->skill >= 79 && player->skill <= 84) << player->skill;
        EXPECT_EQ(player->LockedFor(), 0);
    }
    ExpectInStep(club);
    EXPECT_EQ(club->Money(), 7 * club->GetTotalSalaries());
    EXPECT_EQ(club->stadium.NumberSeats(), 40'000);
    EXPECT_EQ(club->teamBank.transactions[0].GetDescription(), "Opening balance");
}

TEST_F(Clubs, ANewCoachResetsMoraleAndSetsTheLengthOfTheHistories) {
    Team* club = NewClub();
    Coach* human = Appoint(club, true);
    // Morale stops at 0 instead of going negative.
    club->ChangeMorale(-500);
    for (int day = 0; day < 60; ++day) {
        club->PaySalaries();
    }
    EXPECT_EQ(club->Morale(), 0);
    EXPECT_EQ(club->NumBankTransactions(), 50);

    // He has moved on before his old club replaces him, and must keep his new job.
    Team* next = NewClub();
    next->SetCoach(human);
    Coach* successor = Appoint(club, false);

    EXPECT_EQ(human->MyTeam(), next);
    EXPECT_EQ(club->Morale(), 50);
    // The history holds 50 entries under a human coach and 5 under a computer coach, so the change
    // also shortens the one already there.
    EXPECT_EQ(club->NumBankTransactions(), 5);
    // Unlike the human before him, the successor still works here and loses his club.
    Appoint(club, false);
    EXPECT_EQ(successor->MyTeam(), nullptr);
}

TEST_F(Clubs, TheCalendarHoldsEveryRivalAtHomeAndAway) {
    Competition* league = world.allCompetitions.Create(CompetitionType::NationalLeague, CompetitionSubtype::None, "",
                                                       nullptr, nullptr, home, nullptr);
    Division* division = league->AddDivision(std::make_unique<Division>(league, 1));
    // Belongs to the league but to no division, so it gets no fixtures.
    Team* outsider = NewClub();
    league->AddTeam(outsider);
    for (int i = 0; i < 4; ++i) {
        league->AddTeam(NewClub());
        division->AddTeam(world.allTeams.Last());
    }
    GlobalCalendar& calendar = world.properties.globalCalendar;
    calendar.Add({MatchType::CupSingleLeg, CompetitionType::NationalCup, CompetitionPhase::FinalPhase, 1, true});
    // Four clubs meet twice in 2 * 3 = 6 rounds. The cup day added before them must not show up
    // among the fixtures.
    for (int round = 1; round <= 6; ++round) {
        calendar.Add({MatchType::League, CompetitionType::NationalLeague, CompetitionPhase::GroupStage, round, false});
    }

    division->BeginSeason();
    std::ranges::for_each(world.allTeams, &Team::StartCalendar);

    const ListOfTeams& clubs = division->teams;
    std::vector<std::pair<int, bool>> fixtures;
    for (const TeamCalendarEntry& fixture : clubs[0]->teamSeason.calendar) {
        fixtures.emplace_back(clubs.IndexOf(fixture.opponent), fixture.isHome);
    }
    // The second half repeats the rivals 3, 2, 1 with home and away swapped.
    const std::vector<std::pair<int, bool>> expected{{3, false}, {2, true},  {1, false},
                                                     {3, true},  {2, false}, {1, true}};
    EXPECT_EQ(fixtures, expected);
    EXPECT_EQ(outsider->teamSeason.calendar.Count(), 0);
    EXPECT_EQ(outsider->IsAvailableForHumanCoach(), HumanCoachStart::NotInAnyDivision);

    // A fifth club makes the division odd, which BeginSeason refuses by throwing.
    division->AddTeam(outsider);
    EXPECT_THROW(division->BeginSeason(), std::runtime_error);
}
