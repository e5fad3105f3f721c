/*
 * Saves careers to real files in the save folder and checks what is left there after success,
 * refusal, a failed file operation or a kill. Saves are marked by their season number: a test
 * writes 2030 under one name and 2031 under another, then loads each to see which career survived.
 * Loading replaces the career in memory, so the season has to be set again before the next save.
 */
#include <gmock/gmock.h>

#include "engine/save/SaveFile.h"
#include "engine/save/SavedGames.h"
#include "support/DiskFault.h"
#include "support/TestCareer.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SaveGameTest : testing::Test {
    SaveGameTest() {
        career.NewGame({.humanCoaches = {"Ana", "Rui"}, .teamsPerDivision = 4});
        // The tests start without a running game and with an empty list of shown screens, so what
        // they take later comes from their own saves.
        career.game.reset();
        career.screens.TakeShown();
    }

    // The third argument of SaveGame tells whether a file is to be overwritten; with no name given
    // it is false.
    bool SaveAs(const std::string& name, const std::string& overwritten = "") {
        data.saveFileName = name;
        return data.SaveGame(false, {}, !overwritten.empty(), SavedGames::PathOf(overwritten));
    }

    // The order is that of Files::List. The expectations here name a single file, so they do not
    // depend on it.
    static std::vector<std::string> FileNames() {
        std::vector<std::string> names;
        for (const Path& file : Files::List(DataManager::SaveFolder())) {
            names.push_back(file.filename().string());
        }
        return names;
    }

    /// The year of the career in a save, which tells the old one from the new; 0 when it does not load.
    int SeasonIn(const std::string& name) { return data.LoadGame(SavedGames::PathOf(name)) ? 0 : career.Season(); }

    static std::string Failure(int code) { return Translate("SAVELOAD_SAVEFAILED", code); }

    TestCareer career{SmallWorld({"ENG"}, 4)};
    DataManager& data = career.data;
    // Refers into career.data, so writing it sets the year that the next save stores. The career
    // must be declared above both references.
    int& season = data.properties.currentSeasonNumber;
};

TEST_F(SaveGameTest, ASaveRemovesTheAutomaticAndTheOverwrittenSaveButNeverItself) {
    data.matchesWithoutSaving = 5;
    EXPECT_TRUE(data.SaveGame(true));
    EXPECT_TRUE(data.SaveGame(true));
    EXPECT_EQ(data.matchesWithoutSaving, 0);
    EXPECT_THAT(career.screens.TakeShown(), IsEmpty());
    // A manual save under the automatic name: the automatic save to be removed is now the file
    // just written, and it must stay.
    EXPECT_TRUE(SaveAs("Auto-save"));
    EXPECT_THAT(FileNames(), ElementsAre("Auto-save.bin"));
    EXPECT_THAT(career.screens.TakeShown(), ElementsAre("SAVELOAD_SAVESUCCESS"));

    EXPECT_TRUE(SaveAs("v1.2 São Paulo"));
    // The new and the overwritten path are the same here. The dot in the name must not be taken
    // for the start of an extension.
    EXPECT_TRUE(SaveAs("v1.2 São Paulo", "v1.2 São Paulo"));
    // Once the career has a named file, an automatic save leaves no Auto-save.bin beside it.
    EXPECT_TRUE(data.SaveGame(true));
    EXPECT_THAT(FileNames(), ElementsAre("v1.2 São Paulo.bin"));
    EXPECT_TRUE(SaveAs("Renamed", "v1.2 São Paulo"));
    EXPECT_THAT(FileNames(), ElementsAre("Renamed.bin"));
}

TEST_F(SaveGameTest, WhatCannotBeSavedIsReportedAndReplacesNothing) {
    ASSERT_TRUE(SaveAs("Career"));
    const auto before = Files::Read(SavedGames::PathOf("Career"));
    const auto refusal = [&](const std::string& name) {
        bool completed = false;
        data.saveFileName = name;
        EXPECT_FALSE(data.SaveGame(false, [&completed] { completed = true; }));
        EXPECT_FALSE(completed);
        return career.screens.TakeShown().back();
    };

    // An empty name, one that leads out of the save folder, and one that is too long: 252
    // characters and ".bin" make 256, one more than the usual limit of 255.
    for (const std::string& name : {std::string(), std::string("../Career"), std::string(252, 'x')}) {
        EXPECT_EQ(refusal(name), Failure(103));
    }
    career.options.hugeTestFreeSpaceRequired = true;
    // A disk with 250,000 MiB or more free could meet the demand, so the refusal is expected just
    // below that. The wide type keeps the shift from overflowing 32 bits.
    if (Files::FreeSpace(career.path) < std::uintmax_t{250'000} << 20) {
        EXPECT_EQ(refusal("Career"), "SAVEGAME_NOTENOUGHDISKSPACE");
    }
    career.options.hugeTestFreeSpaceRequired = false;
    // From here on the save fails because of the missing country, for the manual and the automatic
    // save alike.
    career.HumanClub()->country = nullptr;
    EXPECT_EQ(refusal("Career"), Failure(250));

    career.options.autoSaveWarnOnError = false;
    EXPECT_FALSE(data.SaveGame(true));
    EXPECT_THAT(career.screens.TakeShown(), IsEmpty());
    EXPECT_THAT(FileNames(), ElementsAre("Career.bin"));
    EXPECT_EQ(Files::Read(SavedGames::PathOf("Career")), before);
}

TEST_F(SaveGameTest, EachFailedFileOperationHasItsCodeAndLeavesTheOldCareerOrTheNew) {
    struct Case {
        std::string call;
        int code;  ///< 0 for a failure that does not matter.
        bool newFileIsThere;
    };
    // The position in the table is the number of the operation that fails. The new file counts as
    // there once the rename has succeeded: a failure at 5 or 6 is still reported, but both careers
    // exist.
    const Case CASES[] = {{"open", 104, false},   {"write", 251, false}, {"fsync", 251, false}, {"close", 251, false},
                          {"rename", 311, false}, {"open", 311, true},   {"fsync", 311, true},  {"unlink", 0, true},
                          {"unlink", 0, true},    {"unlink", 302, true}};
    int operation = 0;
    for (const Case& expected : CASES) {
        SCOPED_TRACE(operation);
        season = 2030;
        // Also removes the "New" of the round before, so a 2031 found below was written in this
        // round.
        ASSERT_TRUE(SaveAs("Old", "New"));
        season = 2031;
        {
            // The fault lives in its own block, so that it is gone before SeasonIn reads the
            // files.
            const DiskFault fault(operation++);
            EXPECT_EQ(SaveAs("New", "Old"), expected.code == 0);
            EXPECT_EQ(fault.FailedCall(), expected.call);
        }
        EXPECT_EQ(career.screens.TakeShown().back(),
                  expected.code == 0 ? "SAVELOAD_SAVESUCCESS" : Failure(expected.code));
        // The old save goes only when the whole save succeeds; with code 302 its removal is what
        // failed, so both files load.
        EXPECT_EQ(SeasonIn("Old"), expected.code == 0 ? 0 : 2030);
        EXPECT_EQ(SeasonIn("New"), expected.newFileIsThere ? 2031 : 0);
    }
}

TEST_F(SaveGameTest, AKillAtAnyFileOperationLeavesTheOldCareerOrTheNew) {
    // Three ways to replace a save: onto itself, by removing the automatic one, and by removing
    // one named by the caller.
    for (const std::string oldName : {"Career", "Auto-save", "Overwritten"}) {
        int operation = 0;
        for (bool killed = true; killed; ++operation) {
            SCOPED_TRACE(fmt::format("{0}, operation {1}", oldName, operation));
            season = 2030;
            ASSERT_TRUE(SaveAs(oldName, "Career"));
            season = 2031;
            killed = DiskFault::KillAt(operation, [&] { SaveAs("Career", oldName == "Auto-save" ? "" : oldName); });
            // A missing file counts as 0, so the larger year is the newest career that loads. A
            // run that was not killed must give 2031.
            EXPECT_THAT(std::max(SeasonIn(oldName), SeasonIn("Career")), AnyOf(killed ? 2030 : 2031, 2031));
        }
        // The last round is the one without a kill, so more than 8 rounds means at least 8 kills.
        EXPECT_GT(operation, 8);
    }
}

TEST_F(SaveGameTest, TheListHasTheAutomaticSaveFirstThenTheNewestAndLeavesOutStrangers) {
    EXPECT_FALSE(DataManager::HasSavedGames());
    Files::WriteSafely(SavedGames::PathOf("Stranger"), "not a save");
    EXPECT_FALSE(DataManager::HasSavedGames());

    career.Human(1)->MyTeam()->SetCoach(data.allCoaches.Create("Successor", 10));
    ASSERT_TRUE(SaveAs("Today"));
    // These files are written after "Today", so the expected order cannot come from the time of
    // writing. Year 0 stands for a file with a version but no summary, which is listed last.
    for (const auto& [name, year] : {std::pair("Ancient", 2001), {"Auto-save", 2000}, {"No summary", 0}}) {
        std::string bytes;
        SaveFile::WriteVersion(bytes);
        if (year != 0) {
            SaveFile::WriteSummary(bytes, {.date = {.year = year}});
        }
        Files::WriteSafely(SavedGames::PathOf(name), bytes);
    }

    EXPECT_TRUE(DataManager::HasSavedGames());
    const std::vector<SavedGames::Entry> list = SavedGames::List();
    const auto named = [](const char* name) { return testing::Field(&SavedGames::Entry::name, name); };
    ASSERT_THAT(list, ElementsAre(named("Auto-save"), named("Today"), named("Ancient"), named("No summary")));
    EXPECT_THAT(list[1].summary->coachesData,
                ElementsAre(testing::FieldsAre("Ana", career.HumanClub()->ShortName()), testing::FieldsAre("Rui", "")));
    EXPECT_LT(std::abs(DateTime::Now().SecondsSince(list[1].summary->date.GetAsDateTime())), 24 * 60 * 60);
}

}  // namespace
