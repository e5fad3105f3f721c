/*
 * Plays whole careers without windows, in small worlds built for each test, and checks that
 * seasons reach their end with a consistent world and the expected winners, prizes and screens. A
 * test sets the options, starts the career, plays days or seasons, and then reads the career's
 * data and the screens it collected. Invariants and LogCapture watch along the way; the invariants
 * also count the seasons they have checked, so a check that did not run is noticed. TakeShown
 * empties the list of screens, which separates one stage of a test from the next.
 */
#include <gmock/gmock.h>

#include "engine/save/SavedGames.h"
#include "support/DiskFault.h"
#include "support/Invariants.h"
#include "support/LogCapture.h"
#include "support/TestCareer.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

/// One word a day: the first letter of its kind, its round, and "a" or "b" for the two legs of a tie.
std::string Describe(const GlobalCalendar& calendar) {
    // Only these three kinds have a letter. A day of another kind makes at() throw, which fails
    // the test.
    const std::map<CompetitionType, const char*> kinds{{CompetitionType::NationalLeague, "L"},
                                                       {CompetitionType::SuperLeague, "S"},
                                                       {CompetitionType::NationalCup, "C"}};
    // Indexed by the number of the match type: 1 and 2 are the two legs, 0 and 3 get no letter.
    // Reordering MatchType would change the words.
    const std::array legs{"", "a", "b", ""};
    std::vector<std::string> words;
    for (const GlobalCalendarEntry& day : calendar) {
        words.push_back(fmt::format("{0}{1}{2}", kinds.at(day.competitionType), day.round,
                                    legs[static_cast<std::size_t>(day.matchType)]));
    }
    return fmt::format("{0}", fmt::join(words, " "));
}

// Adds up what is still pending, not what has been booked at the bank, so prizes show as soon as
// they are awarded. A team with nothing pending gives 0.
std::int64_t PrizesDue(const Team* team) {
    std::int64_t sum = 0;
    for (const PendingTransaction& pending : team->pendingBankTransactions) {
        sum += pending.amount;
    }
    return sum;
}

}  // namespace

TEST(Season, KeepsTheWorldConsistentYearAfterYear) {
    constexpr int SEASONS = 4;
    TestCareer career(SmallWorld({"ENG", "ESP", "BRA", "ARG"}, 19));
    // The capture begins before NewGame, so messages logged while the career is set up count as
    // failures too.
    LogCapture log;
    Invariants invariants;
    career.NewGame({.humanCoaches = {"Ana", "Ben"}, .superLeague = true});
    const int firstSeason = career.Season();

    while (career.Season() < firstSeason + SEASONS) {
        // Checking every five days, and stopping at the first failure, shows roughly when in the
        // season the world went wrong.
        career.PlayDays(5);
        invariants.Check();
        ASSERT_THAT(invariants.failures, IsEmpty());
    }

    EXPECT_EQ(invariants.seasonsChecked, SEASONS);
    EXPECT_THAT(log.Take(), IsEmpty());
    std::map<CompetitionType, int> kinds;
    for (const Competition* competition : career.data.allCompetitions) {
        // One winner for each season played: a missing or a doubled entry changes the count.
        EXPECT_EQ(competition->lastWinners.Count(), SEASONS) << competition->GetName();
        ++kinds[competition->competitionType];
    }
    EXPECT_EQ(kinds[CompetitionType::InternationalLeague], 4);
    EXPECT_EQ(kinds[CompetitionType::SuperLeague], 1);
    EXPECT_GT(kinds[CompetitionType::RegionalLeague], 0);
}

TEST(Season, IsPlayedToTheEndInTheSmallestAndLargestDivisions) {
    // Two clubs just fill a division of 2. Five leave one over after two divisions, and 21 leave
    // one over after a division of 20.
    for (const auto& [size, clubs] : {std::pair(2, 2), std::pair(2, 5), std::pair(20, 21)}) {
        SCOPED_TRACE(testing::Message() << clubs << " clubs in divisions of " << size);
        TestCareer career(SmallWorld({"ENG"}, clubs));
        LogCapture log;
        Invariants invariants;
        career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = size});
        career.PlaySeasons(2);
        // Check is not called here: the invariants also run by themselves while the seasons are
        // played.
        EXPECT_THAT(invariants.failures, IsEmpty());
        EXPECT_THAT(log.Take(), IsEmpty());
    }
}

// The number after C is the number of ties in the round, so 16 clubs start at C8 and the final is
// C1, with a single leg. With L league rounds and C cup days, the expected cup day i follows
// league round i * L / C, rounded down. For 16 clubs that is 14 / 7, a cup day after every second
// round. For five clubs it is 2 / 5: days 1 and 2 come before L1, days 3 and 4 after it, and day 5
// after L2.
TEST(Season, SpreadsTheCupAndTheSuperLeagueOverTheLeagueRounds) {
    const struct {
        int clubs;
        CareerSetup setup;
        const char* calendar;
    } cases[] = {
        {16, {}, "L1 L2 C8a L3 L4 C8b L5 L6 C4a L7 L8 C4b L9 L10 C2a L11 L12 C2b L13 L14 C1"},
        {2, {.teamsPerDivision = 2}, "L1 L2 C1"},
        {5, {.teamsPerDivision = 2}, "C4a C4b L1 C2a C2b L2 C1"},
        {4, {.teamsPerDivision = 4, .superLeague = true}, "S1 L1 S2 L2 C2a S3 L3 S4 L4 C2b S5 L5 S6 L6 C1"},
    };
    // Only the calendar made by NewGame is compared; no day is played.
    for (const auto& [clubs, setup, calendar] : cases) {
        TestCareer career(SmallWorld({"ENG"}, clubs));
        career.NewGame(setup);
        EXPECT_EQ(Describe(career.data.properties.globalCalendar), calendar);
    }
}

TEST(Season, ListsTenTopScorersAndRewardsAllWhoShareFirstPlace) {
    TestCareer career(SmallWorld({"ENG"}, 16));
    career.NewGame();
    Competition* league = career.data.allCompetitions[0];
    Competition* cup = career.data.allCompetitions[1];
    const ListOfTeams& clubs = league->divisions[0]->teams;
    clubs[0]->players[3]->playerSeason.AddGoals(cup, 9);
    clubs[1]->players[3]->playerSeason.AddGoals(cup, 9);
    // Goals run from 1 to 8 for players 0 to 7 and from 1 to 4 for players 8 to 11. With the two
    // above that makes 14 scorers in the cup, more than the list holds.
    for (int i = 0; i < 12; ++i) {
        clubs[2]->players[i]->playerSeason.AddGoals(cup, 1 + i % 8);
    }
    clubs[3]->players[3]->playerSeason.AddGoals(league, 1);

    // An update during the season: it fills the lists but awards nothing.
    career.data.UpdateStrikers(false, false, false);
    ASSERT_EQ(cup->strikers.Count(), 10);
    // Third behind the two with 9 goals comes player 7 with 1 + 7 % 8 = 8. The order of the first
    // two is left open, as they are level.
    EXPECT_EQ(cup->strikers[2], clubs[2]->players[7]);
    EXPECT_EQ(league->divisions[0]->strikers.Count(), 1);
    // Nobody scored in the second division, and players without goals are not listed.
    EXPECT_TRUE(league->divisions[1]->strikers.IsEmpty());
    EXPECT_EQ(PrizesDue(clubs[0]), 0);

    // The final update cuts the cup list down to those level at the top, and each of the two clubs
    // is due 500,000. The single league goal is enough for first place in its division.
    career.data.UpdateStrikers(true, true, true);
    EXPECT_EQ(cup->strikers.Count(), 2);
    EXPECT_EQ(PrizesDue(clubs[0]), 500'000);
    EXPECT_EQ(PrizesDue(clubs[1]), 500'000);
    EXPECT_EQ(PrizesDue(clubs[2]), 0);
    EXPECT_EQ(PrizesDue(clubs[3]), 1'000'000);
}

TEST(Season, EndsWithItsScreensUnlessTheyAreSimulated) {
    TestCareer career(SmallWorld({"ENG"}, 4));
    // A coach who was fired would add screens of her own and could miss those expected here.
    career.options.fireCoaches = false;
    career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4});
    int closed = 0;
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    const Subscription counting = career.data.seasonClosed.Subscribe([&closed] { ++closed; });

    career.PlaySeasons(1);
    // Naming EndOfSeason twice demands at least two such screens. Their order is not checked.
    EXPECT_THAT(career.screens.TakeShown(), testing::IsSupersetOf({"EndOfSeason", "EndOfSeason", "BestStrikers"}));

    // With this part simulated the list of strikers is skipped, but the end of the season is still
    // shown and seasonClosed still fires, which makes two in all.
    career.options.simulationMode = ZubafonOptions::SimulationMode::Partial;
    career.options.simulationFlags[static_cast<std::size_t>(SimulationFlag::Other)] = true;
    career.PlaySeasons(1);
    EXPECT_THAT(career.screens.TakeShown(), testing::AllOf(Contains("EndOfSeason"), Not(Contains("BestStrikers"))));
    EXPECT_EQ(closed, 2);
}

TEST(Season, TakesAHumanCoachFromAClubThatDropsOutOfTheLeague) {
    // Six clubs fill one division of 4 and leave two outside, so there is no lower division to
    // fall into.
    TestCareer career(SmallWorld({"ENG"}, 6));
    // With firing by results switched off, the "Fired" screen at the end has to come from the
    // club's drop out of the league.
    career.options.fireCoaches = false;
    career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4});
    Team* club = career.HumanClub();
    // The points are set when the season is decided, as matches played after an earlier change
    // could add to them. With -1 the club stands below any club that has 0 or more.
    const Subscription relegation = career.data.seasonDecided.Subscribe(
        [club] { club->CompetitionData(CompetitionType::NationalLeague)->points = -1; });
    // Replaces the view before a match: it weakens the whole squad each time, and must press play
    // itself for the match to go on.
    career.screens.teamView = [](Team* team, Match*) {
        for (Player* player : team->players) {
            player->skill = PLAYER_SKILL_MIN;
        }
        WindowlessScreens::PressPlay(team);
    };

    career.PlaySeasons(1);

    EXPECT_TRUE(club->IsOutsideNationalLeagues());
    EXPECT_FALSE(club->HasHumanCoach());
    EXPECT_THAT(career.screens.TakeShown(), Contains("Fired"));
}

TEST(Season, IsPlayedToTheEndAtTheExtremesOfTheOptions) {
    using Options = ZubafonOptions;
    const struct {
        const char* name;
        std::function<void(Options&)> set;
        // Leaving this out gives England alone, while an explicit {} gives an empty list, which
        // the cases named "every country" use. The defaults below apply only to members left out
        // at the end of a case.
        std::vector<std::string> countries = {"ENG"};
        int clubs = 12;
        CareerSetup setup = {.humanCoaches = {"Ana"}, .teamsPerDivision = 4};
    } cases[] = {
        {"every country",
         [](Options&) {},
         {},
         2,
         {.humanCoaches = {"Ana"}, .teamsPerDivision = 2, .superLeague = true}},
        {"no goals and no penalty shoot-outs",
         [](Options& o) {
             // A level cup tie now has neither goals nor a shoot-out to settle it, yet the cup
             // must still get a winner.
             o.goalFrequency = 0;
             o.penaltiesShootoutEnabled = false;
         }},
        {"the slowest matches and the fewest players",
         [](Options& o) {
             o.matchSpeedHuman = o.matchSpeedNoHuman = o.matchSpeedSimulation = 1;
             o.penaltiesShootoutSpeedPresent = o.penaltiesShootoutSpeedNotPresent = 1;
             o.penaltiesShootoutSpeedSimulation = 1;
             o.penaltiesShootoutAlwaysView = true;
             o.numAvailablePlayersMax = 7;
         }},
        {"the fastest matches",
         [](Options& o) {
             o.matchSpeedHuman = o.matchSpeedNoHuman = 30;
             o.matchSpeedSimulation = 50;
             o.penaltiesShootoutSpeedPresent = o.penaltiesShootoutSpeedNotPresent = 10;
             o.penaltiesShootoutSpeedSimulation = 10;
         }},
        {"no match events",
         [](Options& o) {
             o.goalFrequency = o.penaltyFrequency = o.injuryFrequency = o.yellowCardFrequency = o.redCardFrequency = 0;
         }},
        {"the most match events",
         [](Options& o) {
             o.goalFrequency = 10;
             o.penaltyFrequency = o.injuryFrequency = o.yellowCardFrequency = o.redCardFrequency = 20;
         }},
        {"20-minute matches", [](Options& o) { o.matchDuration = 20; }},
        {"total simulation", [](Options& o) { o.simulationMode = Options::SimulationMode::Total; }},
        {"one league round", [](Options& o) { o.playLeagueRoundsPerSeason = 1; }},
        {"no league", [](Options& o) { o.playLeague = false; }},
        {"a save after every match day",
         [](Options& o) {
             // A frequency of 1 puts a save after each match day, so saving runs through the whole
             // season.
             o.autoSave = true;
             o.autoSaveMatchesFrequency = 1;
         }},
        {"a save every ten match days",
         [](Options& o) {
             o.autoSave = true;
             o.autoSaveMatchesFrequency = 10;
         }},
        {"coaches fired at once", [](Options& o) { o.matchesToFireCoachHuman = o.matchesToFireCoachComputer = 0; }},
        {"coaches fired late", [](Options& o) { o.matchesToFireCoachHuman = o.matchesToFireCoachComputer = 20; }},
        {"no invitations", [](Options& o) { o.maxInvitaionsPerMatch = 0; }},
        {"the most match events in divisions of 20",
         [](Options& o) {
             o.goalFrequency = 10;
             o.penaltyFrequency = o.injuryFrequency = o.yellowCardFrequency = o.redCardFrequency = 20;
         },
         {"ENG"},
         21,
         {.humanCoaches = {"Ana"}, .teamsPerDivision = 20}},
        {"total simulation in divisions of 2",
         [](Options& o) { o.simulationMode = Options::SimulationMode::Total; },
         {"ENG"},
         5,
         {.humanCoaches = {"Ana"}, .teamsPerDivision = 2}},
        {"every country and everything at once",
         [](Options& o) {
             // Combines the crowded matches with instant firing, two human coaches and the super
             // league, to catch what a single extreme would not show.
             o.goalFrequency = 10;
             o.penaltyFrequency = o.injuryFrequency = o.yellowCardFrequency = o.redCardFrequency = 20;
             o.matchDuration = 20;
             o.matchesToFireCoachHuman = o.matchesToFireCoachComputer = 0;
         },
         {},
         8,
         {.humanCoaches = {"Ana", "Ben"}, .teamsPerDivision = 4, .superLeague = true}},
    };
    for (const auto& [name, set, countries, clubs, setup] : cases) {
        SCOPED_TRACE(name);
        TestCareer career(SmallWorld(countries, clubs));
        set(career.options);
        LogCapture log;
        Invariants invariants;
        // The options are already set by now, so they also shape the new career and its calendar.
        career.NewGame(setup);
        const int first = career.Season();

        career.PlaySeasons(1);

        // PlaySeasons(1) stops in the following season, so the year must have moved on by exactly
        // one.
        EXPECT_EQ(career.Season(), first + 1);
        EXPECT_EQ(invariants.seasonsChecked, 1);
        EXPECT_THAT(invariants.failures, IsEmpty());
        EXPECT_THAT(log.Take(), IsEmpty());
        for (const Competition* competition : career.data.allCompetitions) {
            // A competition with fewer than two clubs has no match to play, so no winner is
            // demanded of it.
            if (competition->allCompetitionTeams.Count() > 1) {
                EXPECT_EQ(competition->lastWinners.Count(), 1) << competition->GetName();
            }
        }
    }
}

TEST(Season, GoesOnToItsEndWithAnUnemployedHumanCoach) {
    using Mode = ZubafonOptions::SimulationMode;
    const struct {
        std::vector<std::string> humans;
        Mode simulation;
    } cases[] = {{{"Ana"}, Mode::Off}, {{"Ana", "Ben"}, Mode::Off}, {{"Ana"}, Mode::Total}};
    for (const auto& [humans, simulation] : cases) {
        SCOPED_TRACE(testing::Message() << humans.size() << " human coaches, simulation "
                                        << static_cast<int>(simulation));
        TestCareer career(SmallWorld({"ENG"}, 12));
        career.options.simulationMode = simulation;
        LogCapture log;
        Invariants invariants;
        // SetUp and EnterGame are called apart, so that the coach can lose her club before the
        // game begins.
        career.SetUp({.humanCoaches = humans, .teamsPerDivision = 4});
        Coach* ana = career.Human();
        // A computer coach without a club is needed: taking one from another club would leave that
        // club without a coach.
        Coach* stand = career.data.allCoaches.FindFirst(
            [](const Coach* coach) { return !coach->human && coach->MyTeam() == nullptr; });
        ASSERT_NE(stand, nullptr);
        // Giving her club to another coach is what makes her unemployed. In the second case Ben
        // still has his club, in the others no human has one.
        ana->MyTeam()->SetCoach(stand);
        career.EnterGame();
        const int first = career.Season();

        career.PlaySeasons(2);

        EXPECT_EQ(career.Season(), first + 2);
        EXPECT_EQ(invariants.seasonsChecked, 2);
        EXPECT_THAT(invariants.failures, IsEmpty());
        EXPECT_THAT(log.Take(), IsEmpty());
        // Unemployed human coaches stay in the world; none may be dropped over the two seasons.
        EXPECT_EQ(career.data.allCoaches.GetAllHumanCoaches().Count(), std::ssize(humans));
    }
}

TEST(Season, GoesOnWhenItsSavesCannotBeWrittenAndKeepsTheLastOne) {
    TestCareer career(SmallWorld({"ENG"}, 12));
    Invariants invariants;
    career.options.autoSave = true;
    career.options.autoSaveMatchesFrequency = 1;
    career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4});
    // With a save after each match day, three days are enough to have an automatic save to compare
    // with.
    career.PlayDays(3);
    const Path autoSave = SavedGames::PathOf("Auto-save");
    const auto saved = Files::Read(autoSave);
    ASSERT_TRUE(saved);
    // Drops the earlier screens, so those taken below belong to the season on the read-only disk.
    career.screens.TakeShown();
    const int first = career.Season();

    {
        const ReadOnlyDisk disk;
        career.PlaySeasons(1);
    }

    EXPECT_EQ(career.Season(), first + 1);
    EXPECT_THAT(invariants.failures, IsEmpty());
    const std::vector<std::string> shown = career.screens.TakeShown();
    // The code in the message is left open: only the first 12 characters of the translated text
    // are compared.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.starts_with(Translate("SAVELOAD_SAVEFAILED", 0).substr(0, 12));
    })) << testing::PrintToString(shown);
    EXPECT_EQ(Files::Read(autoSave), saved);
    // The disk can be written again, so the next days must replace the old save.
    career.PlayDays(3);
    EXPECT_NE(Files::Read(autoSave), saved);
    // False means that it loaded. The career then takes its season from the file, so first + 1
    // proves that the file holds the new year and not the one saved before the failures.
    EXPECT_FALSE(career.data.LoadGame(autoSave));
    EXPECT_EQ(career.Season(), first + 1);
}
