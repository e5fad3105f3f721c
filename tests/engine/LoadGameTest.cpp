/*
 * Writes careers as save bytes, loads them again and checks that a good file restores everything
 * and a bad one changes nothing. SaveOf puts the bytes together for a chosen version and also
 * serves as a fingerprint of the career's state; Load stores them as a file and returns the
 * DataManager's answer, which is nullopt on success and a translated reason otherwise. The tests
 * change the live data, save it, load it and compare. ZubObject::lastUsedID and the random
 * generators are static, so they are part of the state a test has to control.
 */
#include <gmock/gmock.h>

#include "engine/GameFiles.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavedGames.h"
#include "platform/nrbf/Nrbf.h"
#include "support/LogCapture.h"
#include "support/TestCareer.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A save of the running career as a version would have written it, sound or not. Two careers that give the same
/// bytes are the same in all that is saved.
std::string SaveOf(DataManager& data, std::string_view version = CURRENT_SAVE_GAME_VERSION) {
    GameProperties& properties = data.properties;
    properties.BeforeSave();
    std::string bytes;
    // The comma fold appends its items strictly from left to right, so the order of arguments is
    // the order of fields in the file.
    const auto write = [&bytes](const auto&... items) { (Nrbf::Write(bytes, items), ...); };
    write(version, SavedGamesShortInfo::SavedGame(), properties.gameDay, properties.currentSeasonNumber,
          properties.globalCalendar);
    // Versions are eight-digit dates, so comparing them as text also orders them in time. Version
    // 20210130 itself still stores a single index instead of the whole array, but already has the
    // favourites further down.
    version <= "20210130" ? write(properties.divConfigIndex[0]) : write(properties.divConfigIndex);
    write(ZubObject::lastUsedID);
    // Older files carry a list here that has no counterpart in the current career; a reader that
    // did not step over it would take it for the next field.
    if (version < "20251104") {
        write(std::vector{1.5, 2.5});
    }
    write(properties.isSocialGame, properties.gameId, properties.playerTransferEventListMaxLength,
          properties.strPlayerTransferEventList, 30, properties.strCoachEventNews);
    // Just this one version has the extra list, hence the test for equality rather than for a
    // range.
    if (version == "20201127") {
        write(std::vector<std::string>{"17"});
    }
    if (version >= "20210130") {
        write(properties.favoriteCompetitions);
    }
    if (version >= "20220516") {
        write(properties.playRegionalLeagues, properties.playInternationalLeagues, properties.playSuperLeague);
    }
    SaveFile::WriteWorld(bytes, data);
    return bytes;
}

// Every call overwrites the same file, so only the latest bytes can be loaded again.
std::optional<std::string> Load(std::string_view bytes) {
    const Path file = SavedGames::PathOf("Career");
    Files::WriteSafely(file, bytes);
    return DataManager::instance->LoadGame(file);
}

struct LoadGameTest : testing::Test {
    LoadGameTest() {
        career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4});
        career.PlayDays(2);
        // Ends the game loop, so that nothing moves the career on while a test saves, damages and
        // replaces it.
        career.game.reset();
    }

    TestCareer career{SmallWorld({"ENG"}, 8)};
    // Stays valid through every load, because LoadGame fills this same object. Pointers to its
    // clubs, players and coaches do not: fetch those again after a successful load.
    DataManager& data = career.data;
};

// Plays the same stretch twice, first straight on from memory and then from the file, and compares
// a fingerprint of every day. A field missing from the save shows as soon as it influences
// anything that is saved.
TEST(LoadedCareer, PlaysOnExactlyLikeOneThatWasNeverSaved) {
    TestCareer career(SmallWorld({"ENG", "ESP", "BRA"}, 8));
    DataManager& data = career.data;
    career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4, .superLeague = true});
    career.PlaySeasons(1);
    // Goes on to a day with a second leg, so the save falls in the middle of a cup tie and has to
    // keep the first results.
    while (career.Day() < 5 || career.Today().matchType != MatchType::CupSecondLeg) {
        career.PlayDays(1);
    }
    Team* buyer = data.allTeams[0];
    Player* sold = data.allPlayers.FindFirst([buyer](const Player* player) {
        return player->MyTeam() != buyer && player->MyTeam()->CanSellPlayer(player) == SellPlayer::OK;
    });
    // A pending transfer, a favourite and a piece of news keep these lists from being empty in the
    // save; the transfer is counted again after the load.
    buyer->SignPlayer(sold, 100'000);
    data.properties.AddFavoriteCompetition(data.allCompetitions[1]);
    data.properties.coachEventNews.Add({.coachHired = buyer->MyCoach(), .teamInvited = buyer});
    data.saveFileName = "Career";
    ASSERT_TRUE(data.SaveGame(false));

    const auto playOn = [&] {
        // Both generators start from fixed seeds, so the two runs draw the same numbers and can
        // differ only through the career itself.
        Util::randGenerator.Seed(7);
        Random::generator.Seed(8);
        // The first entry is the state before any day is played. Hashes stand in for whole saves,
        // which would be large to keep for every day.
        std::vector<std::size_t> days{std::hash<std::string>()(SaveOf(data))};
        // Runs through the rest of this season and on to day 3 of the next, so the change of
        // season is compared too.
        for (const int season = career.Season(); career.Season() == season || career.Day() < 3;) {
            career.PlayDays(1);
            days.push_back(std::hash<std::string>()(SaveOf(data)));
        }
        career.game.reset();
        return days;
    };
    // What a load does on purpose: it works these out afresh, and no computer club sells on its first day.
    data.allCountries.ComputeTargetSkills();
    data.allTeams.SetHistoryDataLength();
    data.isLoadedGame = true;
    const std::vector<std::size_t> neverSaved = playOn();

    LogCapture log;
    // Spoils the file name, the stop flag and the id counter, which the load has to put right.
    // With a wrong counter, new objects would get other ids and the fingerprints would differ.
    data.saveFileName.clear();
    data.stopZubafon = true;
    ZubObject::lastUsedID += 100;
    ASSERT_EQ(data.LoadGame(SavedGames::PathOf("Career")), std::nullopt);
    EXPECT_EQ(data.saveFileName, "Career");
    EXPECT_EQ(data.tradedPlayers.Count(), 1);
    EXPECT_EQ(playOn(), neverSaved);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(LoadGameTest, EveryAcceptedVersionLoadsWithItsDifferences) {
    data.properties.favoriteCompetitions = {5};
    data.properties.playRegionalLeagues = false;
    career.HumanClub()->myTicketPrice = 777;
    const std::string current = SaveOf(data);

    for (const std::string_view version : ALLOWED_GAME_VERSIONS) {
        SCOPED_TRACE(version);
        // Starts each round from the complete career, since loading the previous old version may
        // have changed or dropped values.
        ASSERT_EQ(Load(current), std::nullopt);
        const std::string old = SaveOf(data, version);
        // The opposite of what was saved: newer files must bring false back, while those before
        // 20220516 do not hold the flag and must end with true.
        data.properties.playRegionalLeagues = true;
        ASSERT_EQ(Load(old), std::nullopt);

        const GameProperties& loaded = data.properties;
        EXPECT_EQ(loaded.divConfigIndex[0], 1);
        // A file with a single index fills only the first entry, so entry 7 comes back as 0; later
        // versions restore its 1.
        EXPECT_EQ(loaded.divConfigIndex[7], version <= "20210130" ? 0 : 1);
        EXPECT_EQ(loaded.favoriteCompetitions.empty(), version < "20210130");
        EXPECT_EQ(loaded.playRegionalLeagues, version < "20220516");
        EXPECT_EQ(loaded.coachEventNews.MaxLength(), 100'000);
        // The oldest versions do not keep the saved price on loading, so any value other than 777
        // is accepted for them.
        EXPECT_EQ(career.HumanClub()->myTicketPrice != 777, version <= "20201110");
    }
}

TEST_F(LoadGameTest, OnlyTheOldestVersionsHaveTheirCoachLinksRepaired) {
    // Ids are kept instead of pointers, because the load below replaces the objects.
    const std::int64_t club = career.HumanClub()->ID();
    const std::int64_t pretender = data.allCoaches.Create("Pretender", 10)->ID();
    // Makes the links contradict each other: a second coach claims the club, and its own coach no
    // longer has one.
    data.FindCoachByID(pretender)->SetMyTeam(career.HumanClub());
    career.Human()->SetMyTeam(nullptr);

    // The refused load comes first and must leave the broken links in place, as the next line
    // saves them once more for the version that repairs them.
    EXPECT_NE(Load(SaveOf(data, "20201127")), std::nullopt);
    ASSERT_EQ(Load(SaveOf(data, "20201110")), std::nullopt);
    EXPECT_EQ(career.HumanClub(), data.FindTeamByID(club));
    EXPECT_EQ(data.FindCoachByID(pretender)->MyTeam(), nullptr);
}

TEST_F(LoadGameTest, AFailedLoadSaysWhyAndLeavesTheRunningCareerAlone) {
    const std::string sound = SaveOf(data);
    const Team* club = career.HumanClub();

    EXPECT_EQ(data.LoadGame(SavedGames::PathOf("Missing")), Translate("SAVELOAD_REASON_UNREADABLE"));
    EXPECT_EQ(Load(SaveOf(data, "20991231")), Translate("SAVELOAD_REASON_VERSION"));
    // Cuts the file to nothing, inside its beginning, in the middle and one byte before the end,
    // so even a single missing byte must be noticed.
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, sound.size() / 2, sound.size() - 1}) {
        EXPECT_EQ(Load(sound.substr(0, length)), Translate("SAVELOAD_REASON_DAMAGED"));
    }
    EXPECT_EQ(career.HumanClub(), club);
    EXPECT_EQ(World::instance, &data);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both binary saves on a failure.
    EXPECT_TRUE(SaveOf(data) == sound);
    EXPECT_EQ(data.saveFileName, "");
    EXPECT_FALSE(data.isLoadedGame);
}

TEST_F(LoadGameTest, AWellFormedFileOfAnImpossibleCareerIsRefused) {
    // Each entry pairs a piece of the expected log message with the damage that causes it. The
    // lambdas look the objects up when they run, so they reach those of the latest load.
    // NUM_DIVISION_CONFIGURATIONS is one past the last valid index, and NaN is neither below nor
    // above any limit, so a check that only rejects values outside two bounds would let it pass.
    const std::pair<std::string, std::function<void()>> CASES[] = {
        {"today is not in the calendar", [&] { data.properties.gameDay.currentCalendarDay = 500; }},
        {"size of division", [&] { data.properties.divConfigIndex[2] = NUM_DIVISION_CONFIGURATIONS; }},
        {"unknown round", [&] { data.properties.globalCalendar[0].round = 0; }},
        {"ids are out of order", [&] { ZubObject::lastUsedID = 3; }},
        {"a list has a gap", [&] { data.allCountries.Set(0, nullptr); }},
        {"twice", [&] { data.allTeams.Set(0, data.allTeams[1]); }},
        {"playerLoss is out of range", [&] { data.allPlayers[0]->playerLoss = std::nan(""); }},
        {"abilities", [&] { data.allPlayers[0]->skill = 100; }},
        {"no club", [&] { data.allPlayers[0]->SetTeam(nullptr); }},
        {"unknown player", [&] { data.allPlayers.RemoveAt(0); }},
        {"lacks a club", [&] { data.allMatches[0]->awayTeam = nullptr; }},
        {"its division", [&] { data.allDivisions[0]->teams.RemoveAt(0); }},
    };
    const std::string sound = SaveOf(data);
    LogCapture log;
    for (const auto& [problem, damage] : CASES) {
        damage();
        EXPECT_EQ(Load(SaveOf(data)), Translate("SAVELOAD_REASON_DAMAGED"));
        // The player sees one general reason, while the log must hold exactly one line with the
        // particular problem.
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(problem)));
        // Undoes the damage before the next case. It is an assertion because later cases would
        // otherwise report this one's problem.
        ASSERT_EQ(Load(sound), std::nullopt);
    }
}

TEST(LoadedCareer, EveryAutomaticSaveOfTwoSeasonsLoads) {
    TestCareer career(SmallWorld({"ENG", "ESP"}, 6));
    career.options.autoSave = true;
    career.options.autoSaveMatchesFrequency = 1;
    LogCapture log;
    career.NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 4});
    // The last season is fixed once at the start as the current one plus one, which makes two
    // seasons in all.
    for (const int lastSeason = career.Season() + 1; career.Season() <= lastSeason;) {
        career.PlayDays(1);
        // The day can end while the save is still being written. The counter falls back to 0 when
        // it is done, and only then is the file ready to load.
        if (career.data.matchesWithoutSaving == 1 && career.screens.loadingView == "GAME_AUTO_SAVING") {
            career.RunUntil([&career] { return career.data.matchesWithoutSaving == 0; });
            career.game.reset();
            ASSERT_EQ(career.data.LoadGame(SavedGames::PathOf("Auto-save")), std::nullopt);
        }
    }
    // Without this the test could pass although no automatic save was ever made.
    EXPECT_EQ(career.data.saveFileName, "Auto-save");
    EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
