/*
 * Builds small test worlds, turns them into careers and checks what comes out: converted clubs and
 * countries, the competitions created, a clean start after an earlier career, names per language
 * and remembered accounts. Each test owns a TestCareer, changes its store or options, then starts
 * the game and reads the result from career.data. The order matters, since a record edited after
 * the new game has begun would no longer reach the converted clubs.
 */
#include <gmock/gmock.h>

#include "support/TestCareer.h"

namespace {

// Counts in World::instance, so a career must be alive when this is called. The cast turns the
// signed library count into the int that the tables below use.
int CountOf(CompetitionType type) {
    return static_cast<int>(std::ranges::count(World::instance->allCompetitions, type, &Competition::competitionType));
}

}  // namespace

TEST(NewGame, ConvertsTheValidClubsOfTheChosenCountriesAndEveryCountry) {
    TestCareer career(SmallWorld({"ENG", "ESP"}, 9));
    std::vector<DbTeam>& records = career.store.teams.AllTeams;
    const auto isEnglish = [](const DbTeam& record) { return record.countryCode == "ENG"; };
    // Brings the nine English records to indexes 0 to 8 in their old order, so records[0] and
    // records[4] below are certain to be clubs of the chosen country.
    std::ranges::stable_partition(records, isEnglish);
    // A club without players is not valid: of the nine English clubs eight are converted, which is
    // the count expected below.
    records[0].players.clear();
    // One known code, one unknown and one empty. BRA resolves although this world has no Brazilian
    // clubs, because every country is converted; the other two players fall back to their club's
    // country.
    records[4].players[0].countryCode = "BRA";
    records[4].players[1].countryCode = "???";
    records[4].players[2].countryCode = "";
    // The record holds channels from 0 to 1. 0.5 * 255 is 127.5 and must become 128, so cutting
    // off the fraction would fail here.
    records[4].textColor = {.r = 1, .g = 0.5F, .b = 0, .a = 0};

    // NewGame is a routine that pauses once with the loading view up; the clock step lets it
    // finish and take the view down.
    career.scenes.routines.Start(career.data.NewGame({records[4].CountryIndex()}));
    EXPECT_EQ(career.screens.loadingView, "WAIT_CREATE_GAME");
    career.clock.Step();

    EXPECT_EQ(career.screens.loadingView, "");
    EXPECT_EQ(career.data.allTeams.Count(), 8);
    EXPECT_EQ(career.data.allCountries.Count(), std::ssize(career.store.countries.allCountries));
    // Searched by record index, because the dropped first club means that positions in allTeams
    // and in the records need not agree.
    const Team* club = career.data.allTeams.FindFirst([](const Team* team) { return team->dbTeamIndex == 4; });
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->dbTeamID, records[4].teamID);
    EXPECT_EQ(club->Name(), records[4].longName);
    EXPECT_EQ(club->textColor, Color::FromBytes(255, 128, 0));
    EXPECT_EQ(club->MyCoach()->Name(), records[4].coach);
    EXPECT_EQ(club->players[0]->country->CountryCode(), "BRA");
    EXPECT_EQ(club->players[1]->country, club->country);
    EXPECT_EQ(club->players[2]->country, club->country);
}

TEST(NewGame, CreatesOnlyTheCompetitionsThatAreWantedAndHaveClubs) {
    // Each setup names just the switch that differs from the defaults. Seven clubs are too few for
    // a national league, and the super league is then missing even though it was asked for, while
    // every country still gets its cup.
    const struct {
        std::vector<std::string> countries;
        int clubsPerCountry;
        CareerSetup setup;
        int leagues, international, super;
        bool regional;
    } cases[] = {
        {{"ENG", "BRA"}, 16, {.superLeague = true}, 2, 0, 1, true},
        {{"ENG", "ESP", "BRA"}, 16, {.regionalLeagues = false}, 3, 2, 0, false},
        {{"ENG", "ESP"}, 8, {.internationalLeagues = false}, 2, 0, 0, false},
        {{"ENG"}, 7, {.superLeague = true}, 0, 0, 0, false},
    };
    for (const auto& wanted : cases) {
        SCOPED_TRACE(testing::PrintToString(wanted.countries));
        TestCareer career(SmallWorld(wanted.countries, wanted.clubsPerCountry));
        career.SetUp(wanted.setup);
        EXPECT_EQ(CountOf(CompetitionType::NationalLeague), wanted.leagues);
        EXPECT_EQ(CountOf(CompetitionType::NationalCup), std::ssize(wanted.countries));
        EXPECT_EQ(CountOf(CompetitionType::InternationalLeague), wanted.international);
        EXPECT_EQ(CountOf(CompetitionType::SuperLeague), wanted.super);
        EXPECT_EQ(CountOf(CompetitionType::RegionalLeague) > 0, wanted.regional);
    }
}

TEST(NewGame, LeavesNothingOfTheCareerBefore) {
    TestCareer career(SmallWorld({"ENG"}, 8));
    career.NewGame({.humanCoaches = {"Ana"}});
    career.PlayDays(4);
    // Both values must be gone after the second NewGame. A stop flag left standing would end the
    // game before the day below is played.
    career.data.saveFileName = "Old career";
    career.data.stopZubafon = true;
    const std::string oldId = career.data.properties.gameId;
    const std::string oldCoach = career.Human()->MyGUID();

    career.NewGame();
    career.PlayDays(1);

    EXPECT_EQ(career.Day(), 1);
    // One coach for each of the eight clubs, so those of the first career have not piled up.
    EXPECT_EQ(career.data.allCoaches.Count(), 8);
    EXPECT_EQ(career.data.saveFileName, "");
    EXPECT_NE(career.data.properties.gameId, oldId);
    // This is meant to outlive the career: the human coach's GUID is kept in the options, not in
    // the world.
    EXPECT_EQ(career.options.lastGameCoachGuids, oldCoach);
}

TEST(DataManager, RenamesTheWorldInANewLanguageAsEachWritesIt) {
    TestCareer career(SmallWorld({"ENG", "BRA"}, 8));
    career.SetUp();
    const auto named = [&](const char* country, CompetitionType type) {
        const Competition* found = career.data.allCompetitions.FindFirst([&](const Competition* competition) {
            return competition->competitionType == type && competition->country->CountryCode() == country;
        });
        // A missing competition yields a readable "none" in the failed comparison instead of a
        // null access.
        return found ? found->GetName() : "none";
    };
    using Names = std::array<const char*, 4>;
    // One running career is renamed three times. Portuguese needs an article that depends on the
    // country, "da Inglaterra" but "do Brasil", whereas Spanish uses "de" for both.
    for (const auto& [language, names] :
         {std::pair{"EN", Names{"England League", "England Cup", "Brazil League", "Brazil Cup"}},
          {"ES", Names{"Liga de Inglaterra", "Copa de Inglaterra", "Liga de Brasil", "Copa de Brasil"}},
          {"PT-BR", Names{"Liga da Inglaterra", "Copa da Inglaterra", "Liga do Brasil", "Copa do Brasil"}}}) {
        career.data.SetLanguage(language);
        EXPECT_EQ(named("ENG", CompetitionType::NationalLeague), names[0]);
        EXPECT_EQ(named("ENG", CompetitionType::NationalCup), names[1]);
        EXPECT_EQ(named("BRA", CompetitionType::NationalLeague), names[2]);
        EXPECT_EQ(named("BRA", CompetitionType::NationalCup), names[3]);
    }
}

TEST(DataManager, RemembersAccountsWithTheirPasswordsOutsideThePreferences) {
    TestCareer career(SmallWorld({"ENG"}, 2));
    DataManager& data = career.data;
    // The commas in this name, and in the e-mail and password below, would break an entry that was
    // split at them without escaping.
    data.GetAccount("guid-1", "Silva, Ana");
    data.GetAccount("guid-2", "Gone");
    data.AddRecordedCoach("guid-3", "Ben", "ben,jr@example.org", "open,sesame");
    data.DeleteRecordedCoach(data.GetAccount("guid-2", ""));

    // Emptying the list and reading the options again makes sure that the accounts below come from
    // storage, not from memory.
    data.allRecordedCoaches.clear();
    career.options.ReadOptions();
    data.LoadAllRecordedCoaches();
    // The second load must not add the same accounts again; the count stays at two.
    data.LoadAllRecordedCoaches();

    ASSERT_EQ(data.allRecordedCoaches.size(), 2U);
    EXPECT_EQ(data.GetAccount("guid-1", "")->coachName, "Silva, Ana");
    EXPECT_EQ(data.GetAccount("guid-3", "")->coachName, "Ben");
    EXPECT_EQ(data.GetAccount("guid-3", "")->email, "ben,jr@example.org");
    EXPECT_EQ(data.GetAccount("guid-3", "")->password, "open,sesame");
    // Saved first so that the file is current. The search is for the part after the comma, which
    // would be found even if the password had been split there.
    career.preferences.Save();
    EXPECT_THAT(Files::Read(career.application.folders.config / "preferences.json").value(),
                Not(testing::HasSubstr("sesame")));
}
