/*
 * Two made-up clubs play out the match rules here, from ticket prices through match events and cup
 * decisions to the booking of the result. NewMatch lines both sides up and runs PreMatch; a test
 * then plays minutes through the Check methods or writes a score straight in, and cup ties ask
 * CanTerminate before PostMatch. Score, line-up and shootout counters sit in each club's teamMatch
 * rather than in the Match, so a new match between the same clubs starts them afresh. Events
 * depend on random draws, so tests repeat a step many times or compare counts with a margin.
 */
#include "model/match/MatchFixture.h"
#include "platform/Analytics.h"
#include "platform/Random.h"

using MatchTest = MatchFixture;
using Winner = MatchCupRoundWinner;

TEST_F(MatchTest, TicketPriceFollowsTheKindOfMatchAndTheCrowdFitsTheGround) {
    Team* host = NewSide();
    Team* guest = NewSide();
    host->myTicketPrice = 10;
    guest->myTicketPrice = 20;
    // With own prices of 10 and 20, a first leg costs their mean of 15 and a single leg twice
    // that, 30. The league's 12 stays nearer to the host's price.
    EXPECT_EQ(NewMatch(MatchType::League, host, guest)->ticketPrice, 12);
    EXPECT_EQ(NewMatch(MatchType::CupFirstLeg, host, guest)->ticketPrice, 15);
    EXPECT_EQ(NewMatch(MatchType::CupSingleLeg, host, guest)->ticketPrice, 30);

    // Both factors have to be set before NewMatch, which fixes attendance and price. A price
    // factor of 0 still leaves a ticket price of 1.
    competition->configuration.attendanceFactor = 100;
    competition->configuration.ticketPriceFactor = 0;
    const Match* soldOut = NewMatch(MatchType::League, host, guest);
    EXPECT_EQ(soldOut->attendance, host->stadium.NumberSeats());
    EXPECT_EQ(soldOut->ticketPrice, 1);
}

TEST_F(MatchTest, EventsComeAtTheirRatesAndAddUpToTheScore) {
    // Expected counts below are a match's mean times 1000. For goals that is 0.45 * (2 + 1) =
    // 1.35, plus a third, so about 1.68 a match or 1680 in all.
    constexpr int MATCHES = 1000;
    std::map<MatchEventType, int> counts;
    Team* host = NewSide();
    Team* guest = NewSide();
    for (int i = 0; i < MATCHES; ++i) {
        // The same two clubs play every match, so injuries and bans from the last one are lifted
        // first. Otherwise the line-ups would thin out and the rates would drift.
        for (Player* player : world.allPlayers) {
            player->SetInjured(0);
            player->SetSuspended(0);
        }
        Match* match = NewMatch(MatchType::League, host, guest);
        for (int minute = 1; minute <= 90; ++minute) {
            match->CheckForMatchEvents(minute);
        }
        int goals = 0;
        for (const MatchEvent& event : match->eventList) {
            ++counts[event.eventType];
            goals += event.eventType == MatchEventType::Goal ? 1 : 0;
        }
        // A disallowed goal lowers the score, so its event must stop counting as a Goal too, or
        // the sums would part here.
        ASSERT_EQ(goals, host->teamMatch.goals + guest->teamMatch.goals);
    }
    // The minutes' chances add up to 4095 / 800 a side, and to twice that for yellow cards.
    EXPECT_NEAR(counts[MatchEventType::YellowCard] + counts[MatchEventType::SecondYellowCard], 1480, 130);
    // For rare events the spread is about the square root of the mean: 8.7 for 75 and 7.1 for 50.
    // Margins of 30 and 25 are thus some three and a half deviations wide.
    EXPECT_NEAR(counts[MatchEventType::Injury], 75, 30);
    EXPECT_NEAR(counts[MatchEventType::RedCard], 50, 25);
    // Targets of two and one are each 45 % reached; leads and flukes add a third of a goal.
    EXPECT_NEAR(counts[MatchEventType::Goal], 1680, 130);
    EXPECT_NEAR(counts[MatchEventType::DisallowedGoal], 17, 12);
}

TEST_F(MatchTest, AGoalIsOnlyDisallowedInTheNextMinuteOfTheSamePeriod) {
    for (const auto [scoredAt, checkedAt, mayFall] :
         {std::tuple{10, 11, true}, {10, 12, false}, {45, 46, false}, {90, 91, false}}) {
        Match* match = NewMatch();
        // A single attempt may fail, so this tries until exactly one goal stands, booked for the
        // minute scoredAt.
        while (!match->ScoresGoal(match->homeTeam, match->awayTeam, scoredAt)) {
        }
        // One check overturns a goal only by chance; 2000 make it as good as certain where the
        // rule permits it. They also show that a goal already taken back is not taken back twice,
        // as the score must end at 0.
        for (int i = 0; i < 2000; ++i) {
            match->CheckDisallowedGoal(checkedAt);
        }
        EXPECT_EQ(match->homeTeam->teamMatch.goals, mayFall ? 0 : 1) << scoredAt;
        EXPECT_EQ(match->eventList[0].player->playerMatch.goalsScored, mayFall ? 0 : 1);
    }
}

TEST_F(MatchTest, ASideOfSevenIsSparedAndAnEmptyOneCannotScore) {
    options.injuryFrequency = options.redCardFrequency = options.yellowCardFrequency = options.penaltyFrequency = 400;
    Match* match = NewMatch();
    Team* seven = match->homeTeam;
    Team* nobody = match->awayTeam;
    // Emptying four of the eleven spots leaves seven players, the number at which injuries and
    // cards stop.
    for (int spot = 0; spot < 4; ++spot) {
        seven->teamMatch.SetPlayer(PlayerList::Selected, spot, nullptr);
    }
    nobody->teamMatch.selectedPlayersSpots = {};
    for (int i = 0; i < 2000; ++i) {
        ASSERT_FALSE(match->CheckPlayerInjured(seven, 90) || match->CheckRedCard(seven, 90) ||
                     match->CheckYellowCard(seven, 90));
        ASSERT_FALSE(match->ScoresGoal(nobody, seven, 90) || match->CheckPenalty(nobody, 90));
    }
    // The other side has nobody on the pitch, so no one can save the shot; it may still miss.
    EXPECT_NE(match->ShootPenalty(true, OnSpot(seven, 10), true, 90), MatchEventType::PenaltyDefended);
}

TEST_F(MatchTest, ASparedSideAndAQuietMinuteTakeTheirDrawsInTheRuleOrder) {
    // Whether a check draws from the general source decides every later minute of every match of the day.
    const auto drawsTaken = [](const auto& check) {
        // Counts the draws by replay: after the check, the next number of the general source is
        // looked up in a fresh generator with the same seed. If the check drew once, that number
        // is the fresh one's second, found at taken = 1. A result of -1 means ten or more draws,
        // or a source out of step.
        Random::generator.Seed(7);
        check();
        const int next = Random::Range(0, 1 << 30);
        RandomGenerator fresh(7);
        for (int taken = 0; taken < 10; ++taken) {
            if (fresh.Range(0, 1 << 30) == next) {
                return taken;
            }
        }
        return -1;
    };
    Match* match = NewMatch();
    Team* seven = match->homeTeam;
    for (int spot = 0; spot < 4; ++spot) {
        seven->teamMatch.SetPlayer(PlayerList::Selected, spot, nullptr);
    }
    // The away side has no human coach, so this option alone spares it. It is switched off again
    // so that the next check is spared for having seven players.
    options.injuryOnlyIfCoachHuman = true;
    EXPECT_EQ(drawsTaken([&] { match->CheckPlayerInjured(match->awayTeam, 90); }), 0);
    options.injuryOnlyIfCoachHuman = false;
    EXPECT_EQ(drawsTaken([&] { match->CheckPlayerInjured(seven, 90); }), 0);
    EXPECT_EQ(drawsTaken([&] { match->CheckRedCard(seven, 90); }), 0);
    EXPECT_EQ(drawsTaken([&] { match->CheckYellowCard(seven, 90); }), 0);

    // The referee looks at every minute with events behind it, not only at those right after a goal.
    match->eventList.push_back({.eventType = MatchEventType::YellowCard, .gameTime = 30});
    // The last event is a yellow card at 30, yet minute 31 costs one draw. Minute 46 opens a new
    // period and minute 0 has nothing before it, so neither draws.
    EXPECT_EQ(drawsTaken([&] { match->CheckDisallowedGoal(31); }), 1);
    EXPECT_EQ(drawsTaken([&] { match->CheckDisallowedGoal(46); }), 0);
    EXPECT_EQ(drawsTaken([&] { match->CheckDisallowedGoal(0); }), 0);
}

TEST_F(MatchTest, TwoLegsAreDecidedByAggregateThenAwayGoals) {
    // Host and guest are those of the second leg. In {1, 1, 2, 2} both total 3, but the guest
    // scored 2 away and the host 1, so the guest goes through. In {0, 1, 1, 0} totals and away
    // goals are level, so there is no winner yet.
    struct Tie {
        int hostFirstLeg, guestFirstLeg, host, guest;
        Winner winner;
    };
    for (const Tie tie : {Tie{0, 1, 1, 0, Winner::None}, Tie{1, 1, 2, 2, Winner::Away}, Tie{1, 2, 1, 0, Winner::Home},
                          Tie{0, 3, 2, 0, Winner::Away}, Tie{0, 0, 3, 2, Winner::Home}}) {
        Match* first = NewMatch(MatchType::CupFirstLeg);
        // The second leg's host was the visitor here, so the two scores go in swapped.
        SetScore(first, tie.guestFirstLeg, tie.hostFirstLeg);
        ASSERT_TRUE(first->CanTerminate(false));
        // The first leg must be finished before the second is made, because NewMatch resets the
        // match data of these same clubs.
        first->PostMatch();

        Match* second = NewMatch(MatchType::CupSecondLeg, first->awayTeam, first->homeTeam);
        SetScore(second, tie.host, tie.guest);
        EXPECT_EQ(second->CanTerminate(false), tie.winner != Winner::None);
        EXPECT_EQ(second->matchCupRoundWinner, tie.winner);
        // With true, even a tie that is still level may end.
        EXPECT_TRUE(second->CanTerminate(true));
    }
}

TEST_F(MatchTest, AShootoutEndsAsSoonAsOneSideCannotCatchUp) {
    struct Standing {
        int homeKicks, homeGoals, awayKicks, awayGoals;
        Winner winner;
    };
    // After three kicks each, 3 to 0 is decided since two more kicks bring at most 2, while 3 to 1
    // can still become 3 to 3. Past five kicks a lead counts only once both have shot equally
    // often: 6 kicks against 5 goes on, 6 against 6 ends.
    for (const Standing at :
         {Standing{3, 3, 3, 0, Winner::Home}, Standing{3, 3, 3, 1, Winner::None}, Standing{5, 2, 4, 3, Winner::Away},
          Standing{5, 4, 5, 4, Winner::None}, Standing{6, 5, 5, 4, Winner::None}, Standing{6, 5, 6, 4, Winner::Home}}) {
        Match* match = NewMatch(MatchType::CupSingleLeg);
        match->PreparePenaltyShootout();
        TeamMatch& host = match->homeTeam->teamMatch;
        TeamMatch& guest = match->awayTeam->teamMatch;
        std::tie(host.penaltiesShot, host.penaltyShootoutGoals) = std::pair(at.homeKicks, at.homeGoals);
        std::tie(guest.penaltiesShot, guest.penaltyShootoutGoals) = std::pair(at.awayKicks, at.awayGoals);
        // The return value is true while the shootout goes on, and false once there is a winner.
        EXPECT_EQ(match->CheckFinishedPenalties(), at.winner == Winner::None);
        EXPECT_EQ(match->matchCupRoundWinner, at.winner);
        EXPECT_EQ(guest.penaltyShootoutStatus == PenaltyShootoutStatus::Won, at.winner == Winner::Away);
    }
}

TEST_F(MatchTest, ALeagueResultIsBookedForBothClubs) {
    Match* match = NewMatch(MatchType::League, NewSide(), NewSide(true));
    SetScore(match, 1, 3);
    Analytics::Data reported;
    const auto listening = Analytics::recorded.Subscribe([&](const auto&, const auto& data) { reported = data; });
    // Taking the match out of the world's list is what books it; PostMatch is not called here. The
    // match object stays readable afterwards.
    world.allMatches.Remove(match);

    const TeamCompetitionData& host = *match->homeTeam->CompetitionData(competition);
    const TeamCompetitionData& guest = *match->awayTeam->CompetitionData(competition);
    EXPECT_EQ(std::tie(host.points, host.matchesLost, host.goalsFor, host.goalsAgainst), std::tuple(0, 1, 1, 3));
    EXPECT_EQ(std::tie(guest.points, guest.matchesWon, guest.goalsFor, guest.goalsAgainst), std::tuple(3, 1, 3, 1));
    EXPECT_LE(match->homeTeam->Morale(), TEAM_MORALE_DEFAULT);
    EXPECT_GE(match->awayTeam->Morale(), TEAM_MORALE_DEFAULT);
    EXPECT_EQ(match->homeTeam->Money(), match->TicketSales());
    EXPECT_EQ(match->awayTeam->Money(), 0);
    EXPECT_FALSE(match->CanShowTicketSales());
    EXPECT_THAT(reported, testing::IsSupersetOf({testing::Pair("Score", "1-3"), testing::Pair("AwayCoachHuman", "True"),
                                                 testing::Pair("HomeTeamFormation", "4-4-2 Classic")}));
    EXPECT_TRUE(world.allMatches.IsEmpty());
}

TEST_F(MatchTest, ASingleLegSharesTheGateAndPutsTheLoserOut) {
    Match* match = NewMatch(MatchType::CupSingleLeg);
    // Set after NewMatch, which would overwrite them. The gate of 1001 is halved to 500 each and
    // the odd unit is dropped.
    match->attendance = 1001;
    match->ticketPrice = 1;
    SetScore(match, 0, 1);
    ASSERT_TRUE(match->CanTerminate(false));
    match->PostMatch();
    EXPECT_EQ(match->homeTeam->Money(), 500);
    EXPECT_EQ(match->awayTeam->Money(), 500);
    EXPECT_EQ(match->homeTeam->CompetitionData(competition)->isInCup, IsInCup::Eliminated);
}
