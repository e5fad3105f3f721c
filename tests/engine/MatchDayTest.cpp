/*
 * Plays careers through windowless screens and checks what happens around a match day, from
 * preparing the clubs to transfers, saving and the end of the season. A test sets options and
 * screen hooks, starts a career with StartWith and moves it on with PlayDays, PlaySeasons or
 * RunUntil. The teamView hook takes the human coach's place in the hub, and subscriptions look at
 * the state at a moment within a day that is over when the call returns. Both must be in place
 * before the days they observe.
 */
#include <gmock/gmock.h>

#include "engine/MatchDayClock.h"
#include "support/LogCapture.h"
#include "support/TestCareer.h"

using testing::Contains;
using testing::Not;

namespace {

class MatchDay : public testing::Test {
protected:
    // No run of bad results may cost a human coach his club in the middle of a test.
    MatchDay() { career.options.fireCoaches = false; }

    // Four clubs that meet twice play 2 * 3 = 6 league rounds, the number that later tests rely
    // on. Two of the six clubs stay outside the division.
    void StartWith(std::vector<std::string> humanCoaches) {
        career.NewGame({.humanCoaches = std::move(humanCoaches), .teamsPerDivision = 4});
    }

    // The pairs are ordered, home side first, so the same two clubs with sides swapped make a
    // different entry.
    std::set<std::pair<Team*, Team*>> Pairs() const {
        std::set<std::pair<Team*, Team*>> pairs;
        for (const Match* match : career.data.allMatches) {
            pairs.emplace(match->homeTeam, match->awayTeam);
        }
        return pairs;
    }

    TestCareer career{SmallWorld({"ENG"}, 6)};
};

}  // namespace

TEST_F(MatchDay, HumanCoachesChooseAfterTheComputerAndHomeSideFirst) {
    std::set<std::pair<bool, bool>> situations;
    career.screens.teamView = [&situations](Team* team, Match* match) {
        const bool atHome = match->CheckTeamPlaysHome(team);
        const Team* opponent = match->Side(!atHome);
        // The opponent is still unprepared in one case only: this club is at home and the visitors
        // have a human coach, who chooses after it. Seen from the visitors' side the hosts are
        // already prepared, and computer clubs always are.
        EXPECT_EQ(opponent->teamMatch.prepared, !(atHome && opponent->HasHumanCoach()));
        situations.emplace(atHome, opponent->HasHumanCoach());
        // The hook replaces the usual answer, so without this the game would wait in the hub for
        // ever.
        WindowlessScreens::PressPlay(team);
    };
    StartWith({"Ana", "Ben"});
    EXPECT_TRUE(career.data.isNewGame);
    career.PlaySeasons(1);
    // Home or away, against a human or a computer: all four combinations must have come up, or the
    // check above proved too little.
    EXPECT_EQ(situations.size(), 4U);
    EXPECT_FALSE(career.data.isNewGame);
}

TEST_F(MatchDay, WaitsInTheHubAndStopsThereWithNothingPaidOrPlayed) {
    bool inHub = false;
    // Does not press play, so the game stays in the hub until it is told to stop.
    career.screens.teamView = [&inHub](Team*, Match*) { inHub = true; };
    StartWith({"Ana"});
    career.RunUntil([&inHub] { return inHub; });
    career.PassSeconds(1);
    EXPECT_TRUE(career.game->IsRunning());

    // The flag only asks for the stop; the loop notices it when it runs again, hence the wait.
    career.data.stopZubafon = true;
    career.RunUntil([this] { return !career.game->IsRunning(); });

    EXPECT_THAT(career.screens.TakeShown(), Not(Contains("Matches")));
    EXPECT_EQ(career.HumanClub()->teamSeason.seasonBalance.outSalaries, 0);
    EXPECT_FALSE(career.Today().played);
    EXPECT_EQ(career.screens.loadingView, "");
}

TEST_F(MatchDay, GoesOnWhenOneClubCannotBePrepared) {
    // The failure is logged with the club's name and the day continues, so the club still plays
    // its match.
    career.screens.teamView = [](Team*, Match*) { throw std::runtime_error("no hub"); };
    StartWith({"Ana"});
    LogCapture log;
    career.RunUntil([this] { return career.HumanClub()->teamSeason.matchesPlayed > 0; });
    EXPECT_THAT(log.Take(), Contains(testing::HasSubstr("PrepareTeam failed for team='" + career.HumanClub()->Name())));
}

TEST_F(MatchDay, ASoldPlayerMovesOnlyAfterTheMatches) {
    StartWith({"Ana", "Ben"});
    Team* seller = career.HumanClub(0);
    Team* buyer = career.HumanClub(1);
    Player* player = seller->players.Last();
    career.data.PlayerTraded(player, seller, buyer, 1000, 777);
    // Looks at the player when the matches have just been played, before the transfer is carried
    // out. The subscription is held in a variable so that it lasts through the day.
    const Subscription watching =
        career.screens.matchesPlayed.Subscribe([&](const auto&) { EXPECT_EQ(player->MyTeam(), seller); });

    career.PlayDays(1);

    EXPECT_TRUE(buyer->players.Contains(player));
    EXPECT_FALSE(seller->players.Contains(player));
    EXPECT_EQ(player->Salary(), 777);
}

TEST_F(MatchDay, TheSecondLegReversesTheFirstAndClubsWithAByeRest) {
    StartWith({});
    career.RunUntil([this] { return career.Today().matchType == MatchType::CupFirstLeg; });
    // Kept as a copy, since the list of matches holds other ones by the second leg. Six clubs give
    // two ties and two byes, which leaves four for the next round.
    const auto firstLegs = Pairs();
    career.RunUntil([this] { return career.Today().matchType == MatchType::CupSecondLeg; });

    ASSERT_EQ(firstLegs.size(), 2U);
    EXPECT_EQ(Pairs().size(), 2U);
    for (const auto& [home, away] : firstLegs) {
        EXPECT_TRUE(Pairs().contains({away, home}));
    }
}

TEST_F(MatchDay, SavesAutomaticallyAndALoadedCareerResumesThatDay) {
    LogCapture log;
    career.options.autoSave = true;
    career.options.autoSaveMatchesFrequency = 3;
    StartWith({"Ana"});
    career.PlayDays(3);
    // Days count from 0. Three have been played, and the save that is now due is written only when
    // day 3 begins, so the next call makes it.
    EXPECT_FALSE(DataManager::HasSavedGames());
    const int playedBefore = career.HumanClub()->teamSeason.matchesPlayed;
    career.PlayDays(3);
    ASSERT_THAT(log.Take(), testing::IsEmpty());

    career.game.reset();
    ASSERT_EQ(career.data.LoadGame(DataManager::SaveFolder() / "Auto-save.bin"), std::nullopt);
    // The load does not start the game at once; a new loop appears a little later.
    career.RunUntil([this] { return career.game != nullptr; });
    EXPECT_EQ(career.Day(), 3);
    // The save that falls due after the second three days is not written yet either, so the loaded
    // career stands where it did after the first three.
    EXPECT_EQ(career.HumanClub()->teamSeason.matchesPlayed, playedBefore);

    // Six matches by the end show that the day of the save was neither skipped nor played twice.
    const Subscription atTheEnd = career.data.seasonDecided.Subscribe(
        [this] { EXPECT_EQ(career.HumanClub()->CompetitionData(CompetitionType::NationalLeague)->matchesPlayed, 6); });
    career.PlaySeasons(1);
    EXPECT_EQ(career.Day(), 0);
}

TEST_F(MatchDay, OptionsCutTheLeagueShortEvenOnTheDayACareerResumes) {
    StartWith({});
    career.RunUntil([this] { return career.Today().matchType == MatchType::League && career.Today().round == 3; });
    const Team* club = career.data.allMatches[0]->homeTeam;
    const Competition* league = career.data.allMatches[0]->competition;
    // Two rounds have been played and the third is due today, so the limit must take effect on
    // this very day.
    career.options.playLeagueRoundsPerSeason = 2;
    // Makes EnterGame resume the career as if it had just been loaded.
    career.data.isLoadedGame = true;
    career.EnterGame();

    const Subscription atTheEnd = career.data.seasonDecided.Subscribe([&] {
        EXPECT_EQ(club->CompetitionData(league)->matchesPlayed, 2);
        EXPECT_TRUE(career.data.allCompetitions[1]->terminated);
    });
    career.PlaySeasons(1);
}

TEST_F(MatchDay, ASimulationHandsBackBeforeTheLastRound) {
    career.options.simulationMode = ZubafonOptions::SimulationMode::Total;
    career.options.simulationStopBeforeLastMatch = true;
    bool inHub = false;
    career.screens.teamView = [&inHub](Team*, Match*) { inHub = true; };
    StartWith({"Ana"});
    career.RunUntil([&inHub] { return inHub; });
    EXPECT_EQ(career.Today().matchType, MatchType::League);
    // Round 6 is the last of the season, so the simulation has passed over every earlier hub and
    // stops right before it.
    EXPECT_EQ(career.Today().round, 6);
}

TEST_F(MatchDay, TheSameDayCanBeRepeated) {
    career.options.repeatSameCalendarDay = true;
    StartWith({});
    const Team* club = career.data.allMatches[0]->homeTeam;
    // The club gets its three matches from three runs of the same day, which is why the day is
    // still 0 afterwards.
    career.RunUntil([club] { return club->teamSeason.matchesPlayed == 3; });
    EXPECT_EQ(career.Day(), 0);
}

TEST_F(MatchDay, OffersAnAccountOnlyWithAServerAndNotAgainAfterARefusal) {
    StartWith({"Ana"});
    // The offer would be due after one day, yet three days without a server bring none.
    career.game->daysUntilSuggestRegistration = 1;
    career.PlayDays(3);
    EXPECT_THAT(career.screens.TakeShown(), Not(Contains("ACCOUNT_REGISTRATION")));

    Files::WriteSafely(career.path / "server.ini", "serverRootProduction = http://127.0.0.1:1/");
    // Not read again here: creating it is what makes the server known to the game.
    const Settings withServer(career.path / "server.ini");
    // Answering yes opens the account page, but nobody registers there. Over the four days the
    // question must still come only once.
    career.screens.answersYes = true;
    career.PlayDays(4);
    const std::vector<std::string> shown = career.screens.TakeShown();
    EXPECT_EQ(std::ranges::count(shown, "ACCOUNT_REGISTRATION"), 1);
    EXPECT_EQ(std::ranges::count(shown, "Account"), 1);
}
